// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

#include "CtlTool.h"

#include "StoreFixture.h"
#include "core/Clock.h"

#include <QDateTime>
#include <QStringList>

#include <string>

namespace kelvory::test {

/// kelvory-ctl run in the fixture's folder under German formats, the program's clock at a fixed moment, its
/// output kept.
class CtlFixture : public StoreFixture
{
  public:
    static inline const QDateTime kNow{QDate(2026, 12, 22), QTime(9, 39, 20)};

  protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        ASSERT_TRUE(TimeFormats::fromLocale("de_DE.UTF-8", &context.formats)) << "de_DE.UTF-8 is not installed";
        context.busyTimeoutMs = 200;
    }

    int ctl(const QStringList& args)
    {
        output = {};
        return ctl::run(args, context, &output);
    }
    std::string out() const { return output.out.toStdString(); }
    std::string err() const { return output.err.toStdString(); }

    ScopedClock clock{kNow};
    ctl::Context context;
    ctl::Output output;
};

} // namespace kelvory::test
