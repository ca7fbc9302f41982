/*
 * Keeps a UTF-8 copy of the message, so the pointer what() returns lasts as long as the exception.
 */
#include "core/Exceptions.h"

namespace kelvory {

Exception::Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toStdString()) {}

} // namespace kelvory
