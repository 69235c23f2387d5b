#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QToolButton;

namespace dz::ui {

enum class NavAction { Insert, Delete, Edit, Post, Cancel, Refresh };
enum class RecordState { Browse, Edit, Insert };

// A list with a current record, driven by a navigator and by a tab's own button row.
class Recordset : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    RecordState state() const { return m_state; }
    bool editing() const { return m_state != RecordState::Browse; }
    virtual bool hasCurrent() const = 0;

    // Runs one action and reports it through acted(); returns whether it succeeded.
    bool run(NavAction action);
    bool insert() { return run(NavAction::Insert); }
    bool remove() { return run(NavAction::Delete); }
    bool edit() { return run(NavAction::Edit); }
    bool post() { return run(NavAction::Post); }
    bool cancel() { return run(NavAction::Cancel); }
    bool refresh() { return run(NavAction::Refresh); }

signals:
    void stateChanged(dz::ui::RecordState state);
    // The current record changed or the list was read again.
    void currentChanged();
    void acted(dz::ui::NavAction action, bool ok);

protected:
    virtual bool doInsert() = 0;
    virtual bool doDelete() = 0;
    virtual bool doEdit() = 0;
    virtual bool doPost() = 0;
    virtual bool doCancel() = 0;
    virtual bool doRefresh() = 0;
    void setState(RecordState s);

private:
    RecordState m_state = RecordState::Browse;
};

// Row of small buttons for a recordset: insert, delete, edit, post, cancel, refresh (those asked for).
// Post and cancel are offered while a record is edited, edit and delete while one is current.
class Navigator : public QWidget {
    Q_OBJECT
public:
    Navigator(const QString& objectName, const QList<NavAction>& actions, QWidget* parent = nullptr);

    void setRecordset(Recordset* set);
    Recordset* recordset() const { return m_set; }
    QToolButton* button(NavAction action) const;
    // Object name of an action's button: the navigator's name followed by the action.
    static QString buttonName(const QString& navigator, NavAction action);

private:
    void updateButtons();
    QPointer<Recordset> m_set;
    QList<QPair<NavAction, QToolButton*>> m_buttons;
};

} // namespace dz::ui
