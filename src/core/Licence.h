// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

#pragma once

namespace kelvory {

/// What --version prints after the line with the program's name and version, as GNU programs do.
inline constexpr char kLicenceNotice[] = "Copyright (C) 2026-2027 The Kelvory developers.\n"
                                         "License GPL-3.0-or-later <https://gnu.org/licenses/gpl.html>.\n"
                                         "This is free software: you are free to change and redistribute it.\n"
                                         "There is NO WARRANTY, to the extent permitted by law.\n";

} // namespace kelvory
