#pragma once

#include "practice/drill/practicechoices.h"

#include <QWidget>

class QComboBox;

/// The learner's choices, one box each: the staves, the ledger lines, the accidentals and the
/// length of a round.
class ChoicesBar : public QWidget
{
    Q_OBJECT

public:
    explicit ChoicesBar(const PracticeChoices &choices, QWidget *parent = nullptr);

    PracticeChoices choices() const;

signals:
    /// The learner chose something new.
    void chosen(const PracticeChoices &choices);

private:
    QComboBox *addBox(const QString &label, const QStringList &items, int current);

    QComboBox *m_staves;
    QComboBox *m_ledgerLines;
    QComboBox *m_accidentals;
    QComboBox *m_roundLength;
};
