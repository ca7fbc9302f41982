# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026-2027 The Kelvory developers

# Makes the symbolic icon from the full-colour one: one flat grey (what icon themes recolour), no gradients.
#   cmake -DIN=kelvory.svg -DOUT=app-symbolic.svg -P symbolic.cmake
file(READ ${IN} svg)
string(REGEX REPLACE "<defs>.*</defs>[ \t\r\n]*" "" svg "${svg}")
string(REGEX REPLACE "fill=\"[^\"n][^\"]*\"" "fill=\"#bebebe\"" svg "${svg}")
string(REGEX REPLACE "stroke=\"[^\"n][^\"]*\"" "stroke=\"#bebebe\"" svg "${svg}")
if(svg MATCHES "url\\(")
  message(FATAL_ERROR "${IN} still refers to a paint server after flattening")
endif()
file(WRITE ${OUT} "${svg}")
