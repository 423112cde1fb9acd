// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <initializer_list>
#include <memory>

/// A list nearly always empty, as the further notes of a question and keys of an answer are
/// while questions have one note: one pointer, and nothing allocated, while it is. A history
/// holds every answer in memory, so each answer's size counts.
template <typename T> class SparseList
{
public:
    SparseList() = default;
    SparseList(std::initializer_list<T> items) { assign(QList<T>(items)); }
    SparseList(const QList<T> &items) { assign(items); }
    SparseList(const SparseList &other)
        : m_items(other.m_items ? std::make_unique<QList<T>>(*other.m_items) : nullptr)
    {
    }
    SparseList(SparseList &&) noexcept = default;
    SparseList &operator=(const SparseList &other)
    {
        if (this != &other)
            m_items = other.m_items ? std::make_unique<QList<T>>(*other.m_items) : nullptr;
        return *this;
    }
    SparseList &operator=(SparseList &&) noexcept = default;

    bool isEmpty() const { return !m_items; }
    qsizetype size() const { return m_items ? m_items->size() : 0; }
    /// The items, as a list of their own.
    QList<T> list() const { return m_items ? *m_items : QList<T>(); }
    const T *begin() const { return m_items ? m_items->constData() : nullptr; }
    const T *end() const { return m_items ? m_items->constData() + m_items->size() : nullptr; }

    bool operator==(const SparseList &other) const
    {
        return m_items && other.m_items ? *m_items == *other.m_items : !m_items && !other.m_items;
    }

private:
    void assign(const QList<T> &items)
    {
        m_items = items.isEmpty() ? nullptr : std::make_unique<QList<T>>(items);
    }

    std::unique_ptr<QList<T>> m_items;
};
