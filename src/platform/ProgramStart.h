#pragma once

namespace kelvory {
} // namespace kelvory
