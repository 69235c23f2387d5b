/*
 * Tracks the single open cell editor so callers can commit or close it through the view's delegate
 * signals. Subclasses supply other editors through makeEditor.
 */
#include "ui/celldelegate.h"

namespace dz::ui {

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    // createEditor is final; subclasses override makeEditor, so every editor made here is tracked.
    QWidget* editor = makeEditor(parent, option, index);
    m_open = editor;
    return editor;
}

QWidget* CellDelegate::makeEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void CellDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // Clears the record only when the destroyed editor is the tracked one.
    if (m_open == editor)
        m_open = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool CellDelegate::commitOpenEditor()
{
    if (!m_open)
        return false;
    emit commitData(m_open);
    return true;
}

bool CellDelegate::closeOpenEditor()
{
    if (!m_open)
        return false;
    QWidget* editor = m_open;
    // Cleared before the signal, so the delegate no longer reports an open editor while the view
    // closes it.
    m_open = nullptr;
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

} // namespace dz::ui
