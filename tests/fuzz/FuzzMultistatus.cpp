// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

// The WebDAV multistatus reader, on any bytes a server may send.
#include "FuzzSupport.h"

#include "sync/DavXml.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<kelvory::sync::DavResponse> responses;
    QByteArray token;
    QString error;
    const bool ok = kelvory::sync::parseMultistatus(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                                                    &responses, &token, &error);
    // A reading is either whole, every response with its href, or refused with its reason.
    if (ok == !error.isEmpty())
        std::abort();
    for (const auto& r : responses)
        if (ok && r.href.isEmpty())
            std::abort();
    return 0;
}
