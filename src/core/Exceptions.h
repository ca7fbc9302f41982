// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include <QString>

#include <exception>
#include <string>

namespace kelvory {

/// Base of every error the program raises on purpose. Each subclass reports the class name under which the
/// exception log records it.
class Exception : public std::exception
{
  public:
    explicit Exception(QString message);
    const QString& message() const { return m_message; }
    virtual const char* className() const { return "Exception"; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

  private:
    QString m_message;
    std::string m_utf8;
};

#define KELVORY_EXCEPTION(Name, Base)                                                                                  \
    class Name : public Base                                                                                           \
    {                                                                                                                  \
      public:                                                                                                          \
        using Base::Base;                                                                                              \
        const char* className() const override { return #Name; }                                                       \
    };

/// Stops an operation without a message; the exception handler drops it.
KELVORY_EXCEPTION(EAbort, Exception)
/// A text that does not read as a date or a time.
KELVORY_EXCEPTION(EConvertError, Exception)
/// A store operation that the cursor logic refuses.
KELVORY_EXCEPTION(EDatabaseError, Exception)
/// A failure reported by the database engine itself.
KELVORY_EXCEPTION(EOleException, Exception)
/// A sound file that cannot be opened as a media source.
KELVORY_EXCEPTION(EMCIDeviceError, Exception)
/// An input/output failure of the system (a full disk, an unwritable folder).
KELVORY_EXCEPTION(EInOutError, Exception)
/// A placement component put on a window that cannot carry it.
KELVORY_EXCEPTION(EFormSizeError, Exception)
/// An INI file that cannot be written.
KELVORY_EXCEPTION(EIniFileException, Exception)
/// An action of a due event that could not be performed (a program that cannot start, a failed download).
KELVORY_EXCEPTION(EActionError, Exception)

} // namespace kelvory
