// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTranslator>

/// The program's words and Qt's own in one language, for as long as this lives: a test that
/// goes through the languages one row at a time takes each back out again. English loads only
/// the plural forms of the program's words. The translations are the build tree's own .qm files.
class Language
{
public:
    explicit Language(const QString &code);
    ~Language();
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;

    /// Whether the program's words were found.
    bool loaded() const { return m_loaded; }

    /// The languages the program speaks: English and each it is translated into.
    static QStringList all();

private:
    QTranslator m_words, m_qt;
    bool m_loaded = true;
};
