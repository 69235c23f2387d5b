#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

namespace dz::ui {

// Item delegate of an editable grid that knows its open cell editor, so a post can hand the typed
// value over (or a cancel close it) through the view's own delegate signals, whatever the editor
// is (line, date, list). Delegates with other editors derive from it and override makeEditor().
class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const final;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    QWidget* openEditor() const { return m_open.data(); }
    // Writes the open editor's value into the model; returns whether an editor was open.
    bool commitOpenEditor();
    bool closeOpenEditor();

protected:
    virtual QWidget* makeEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const;

private:
    mutable QPointer<QWidget> m_open;
};

} // namespace dz::ui
