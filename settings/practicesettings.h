// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "practice/practicemodule.h"

/// The practice choices as the settings table keeps them (section "Practice").
class StoredPracticeSettings : public PracticeSettings
{
public:
    int value(PracticeSetting which) const override;
    void setValue(PracticeSetting which, int value) override;
    QList<int> values(PracticeSetting which) const override;
    void setValues(PracticeSetting which, const QList<int> &values) override;
};
