/*
 * Lays out four captioned boxes in a grid and turns their positions back into a PracticeChoices.
 * Item order is the contract: an index is cast straight to an enumeration, used as the ledger line
 * count, or looked up in RoundLengths, so items and values must stay in step. The choices live in
 * the boxes alone, and choices() reads them afresh for the signal.
 */
#include "practice/view/choicesbar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

ChoicesBar::ChoicesBar(const PracticeChoices &choices, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Captions and boxes take columns 0 to 3; this empty fifth column soaks up spare width and
    // keeps them to the left.
    layout->setColumnStretch(4, 1);
    m_staves = addBox(tr("&Staves:"), {tr("Treble"), tr("Bass"), tr("Both")}, int(choices.staves));
    m_ledgerLines = addBox(tr("&Ledger lines:"),
                           {tr("None"), tr("Up to 1"), tr("Up to 2"), tr("Up to 3"), tr("Up to 4")},
                           choices.ledgerLines);
    m_accidentals =
        addBox(tr("Acc&identals:"), {tr("None"), tr("Sharps"), tr("Flats"), tr("Sharps and flats")},
               int(choices.accidentals));
    QStringList lengths;
    int current = 0;
    for (const int length : PracticeChoices::RoundLengths) {
        if (length == choices.roundLength)
            current = int(lengths.size());
        lengths << tr("%1 notes").arg(length);
    }
    m_roundLength = addBox(tr("Round l&ength:"), lengths, current);
}

QComboBox *ChoicesBar::addBox(const QString &label, const QStringList &items, int current)
{
    auto *box = new QComboBox(this);
    box->addItems(items);
    box->setCurrentIndex(current);
    auto *caption = new QLabel(label, this);
    caption->setBuddy(box);
    box->setAccessibleName(QString(label).remove(u'&').remove(u':'));
    // Two to a row, so that the window need not be wide.
    auto *grid = static_cast<QGridLayout *>(layout());
    // The new box is already a child, hence the minus 1. The third box has index 2: row 1, columns
    // 0 and 1.
    const int index = findChildren<QComboBox *>(Qt::FindDirectChildrenOnly).size() - 1;
    grid->addWidget(caption, index / 2, (index % 2) * 2);
    grid->addWidget(box, index / 2, (index % 2) * 2 + 1);
    connect(box, &QComboBox::activated, this, [this] { emit chosen(choices()); });
    return box;
}

PracticeChoices ChoicesBar::choices() const
{
    PracticeChoices choices;
    choices.staves = PracticeChoices::Staves(m_staves->currentIndex());
    choices.ledgerLines = m_ledgerLines->currentIndex();
    choices.accidentals = PracticeChoices::Accidentals(m_accidentals->currentIndex());
    choices.roundLength = PracticeChoices::RoundLengths[m_roundLength->currentIndex()];
    return choices;
}
