#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
print("marked")
