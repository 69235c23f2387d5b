/*
 * Dispatches navigator actions to a recordset's overridable steps and builds the button row that
 * triggers them. Recordset::run calls the matching do-step and reports the outcome through
 * acted(). setState announces state changes, and together with currentChanged these signals drive
 * Navigator::updateButtons, which enables or disables the buttons. Each Navigator button takes its
 * glyph, tooltip and name suffix from a fixed table, and runs its action on whichever recordset is
 * attached when it is clicked.
 */
#include "ui/recordset.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace dz::ui {

bool Recordset::run(NavAction action)
{
    bool ok = false;
    switch (action) {
    case NavAction::Insert:
        ok = doInsert();
        break;
    case NavAction::Delete:
        ok = doDelete();
        break;
    case NavAction::Edit:
        ok = doEdit();
        break;
    case NavAction::Post:
        ok = doPost();
        break;
    case NavAction::Cancel:
        ok = doCancel();
        break;
    case NavAction::Refresh:
        ok = doRefresh();
        break;
    }
    // acted is emitted for every action, failed ones included, carrying the do-step's result.
    emit acted(action, ok);
    return ok;
}

void Recordset::setState(RecordState s)
{
    // Setting the state it already has emits nothing, so listeners see only real transitions.
    if (s == m_state)
        return;
    m_state = s;
    emit stateChanged(s);
}

namespace {
struct ActionLook {
    NavAction action;
    const char* name;
    const char* glyph;
    const char* hint;
};

const ActionLook kLooks[] = {
    {NavAction::Insert, "Insert", "+", "Insert record"},   {NavAction::Delete, "Delete", "\u2212", "Delete record"},
    {NavAction::Edit, "Edit", "\u25B2", "Edit record"},     {NavAction::Post, "Post", "\u2714", "Post edit"},
    {NavAction::Cancel, "Cancel", "\u2716", "Cancel edit"}, {NavAction::Refresh, "Refresh", "\u21BB", "Refresh data"},
};

const ActionLook& look(NavAction a)
{
    for (const ActionLook& l : kLooks)
        if (l.action == a)
            return l;
    // An action missing from the table gets the first entry's look.
    return kLooks[0];
}
} // namespace

QString Navigator::buttonName(const QString& navigator, NavAction action)
{
    // For example, a navigator named "nav" gives "navDelete" for the delete action.
    return navigator + QLatin1String(look(action).name);
}

Navigator::Navigator(const QString& objectName, const QList<NavAction>& actions, QWidget* parent) : QWidget(parent)
{
    setObjectName(objectName);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (NavAction a : actions) {
        const ActionLook& l = look(a);
        auto* b = new QToolButton(this);
        b->setObjectName(buttonName(objectName, a));
        b->setText(QString::fromUtf8(l.glyph));
        b->setToolTip(QLatin1String(l.hint));
        b->setFixedSize(28, 25);
        // Taking the focus makes an open grid cell editor hand its text over before a post.
        b->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(b);
        m_buttons.append({a, b});
        // The recordset is looked up at click time, not when the button is built, so a button does
        // nothing until one is attached. The QPointer turns a destroyed recordset into null.
        connect(b, &QToolButton::clicked, this, [this, a] {
            if (m_set)
                m_set->run(a);
        });
    }
    layout->addStretch(1);
    updateButtons();
}

void Navigator::setRecordset(Recordset* set)
{
    // Every connection from the previous recordset to this navigator is dropped, so that recordset
    // no longer refreshes these buttons.
    if (m_set)
        disconnect(m_set, nullptr, this, nullptr);
    m_set = set;
    if (set) {
        connect(set, &Recordset::stateChanged, this, &Navigator::updateButtons);
        connect(set, &Recordset::currentChanged, this, &Navigator::updateButtons);
    }
    updateButtons();
}

QToolButton* Navigator::button(NavAction action) const
{
    for (const auto& [a, b] : m_buttons)
        if (a == action)
            return b;
    return nullptr;
}

void Navigator::updateButtons()
{
    const bool active = m_set != nullptr;
    const bool editing = active && m_set->editing();
    const bool current = active && m_set->hasCurrent();
    for (const auto& [a, b] : m_buttons) {
        // Insert and Refresh stay enabled whenever a recordset is attached. With none attached,
        // every button is disabled.
        bool on = active;
        switch (a) {
        case NavAction::Insert:
        case NavAction::Refresh:
            break;
        case NavAction::Delete:
            // A row being inserted is not stored yet, so it cannot be deleted.
            on = current && m_set->state() != RecordState::Insert;
            break;
        case NavAction::Edit:
            on = active && !editing;
            break;
        case NavAction::Post:
        case NavAction::Cancel:
            on = editing;
            break;
        }
        b->setEnabled(on);
    }
}

} // namespace dz::ui
