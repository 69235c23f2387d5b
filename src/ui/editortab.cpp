/*
 * Base for editor tabs, which build their fields, grid, buttons and navigator with make helpers
 * that bind each widget to one RecordEditor. The editor calls back into insertRecord, updateRecord
 * and deleteRecord, which run the tab's statements with the bound fields as parameters. Button
 * clicks drive the editor's insert, post, remove, cancel and refresh. Signals from the editor and
 * the lookups keep presets, list choices, the Save button and pictures in step.
 */
#include "ui/editortab.h"

#include "ui/picturegroup.h"
#include "ui/recordset.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

namespace dz::ui {

namespace {
// Maps a button kind to its object-name suffix and its caption source.
struct UsualButton {
    EditorButton button;
    const char* name;
    const char* caption;
};
// The same captions in both languages unless a translation says otherwise.
const UsualButton kUsual[] = {
    {EditorButton::New, "New", QT_TRANSLATE_NOOP("dz::ui::EditorTab", "New")},
    {EditorButton::Save, "Save", QT_TRANSLATE_NOOP("dz::ui::EditorTab", "Save")},
    {EditorButton::Delete, "Delete", QT_TRANSLATE_NOOP("dz::ui::EditorTab", "Delete")},
    {EditorButton::Cancel, "Cancel", QT_TRANSLATE_NOOP("dz::ui::EditorTab", "Cancel")},
    {EditorButton::Refresh, "Refresh", QT_TRANSLATE_NOOP("dz::ui::EditorTab", "Refresh")},
};

// Linear search. Every EditorButton value has an entry, and the fallback keeps the returned
// reference valid.
const UsualButton& usual(EditorButton b)
{
    for (const UsualButton& u : kUsual)
        if (u.button == b)
            return u;
    return kUsual[0];
}
} // namespace

EditorTab::EditorTab(Context& ctx, const char* objectName, QWidget* parent)
    : TabPage(ctx, objectName, parent), m_editor(new RecordEditor(ctx, this))
{
    // The editor sends its writes to this tab's overrides.
    m_editor->setWrites(this);
    connect(m_editor, &RecordEditor::inserted, this, [this] { presetNew(); });
    // A refill of an id list chooses its first item: show the record's own choice again.
    connect(&ctx.lookups, &Lookups::refilled, this, [this] { fields().reselectLists(); });
    // Null check: the Save button exists only after makeButtonRow has made one.
    connect(m_editor, &RecordEditor::saveBlockedChanged, this, [this](bool blocked) {
        if (QPushButton* save = button(EditorButton::Save))
            save->setEnabled(!blocked);
    });
}

void EditorTab::onShow()
{
    // Reloading during an edit would discard the typed values; a failed reload is reported.
    if (!editor().editing())
        reportFailure(editor().reload());
}

void EditorTab::setGuard(const QString& table, const QString& key, const QStringList& columns)
{
    m_editor->setGuard({table, key, columns});
}

db::Result EditorTab::insertRecord()
{
    return ctx().db.run(m_statements.insert, paramsFor(m_statements.insert, fields().params()));
}

db::Result EditorTab::updateRecord(const QVariant& key)
{
    db::Params p = fields().params();
    // Old_Id carries the shown key for the update's WHERE clause.
    p.insert(QStringLiteral("Old_Id"), key);
    return ctx().db.run(m_statements.update, paramsFor(m_statements.update, p));
}

db::Result EditorTab::deleteRecord(const QVariant& key)
{
    return ctx().db.run(m_statements.remove, {{QStringLiteral("Id"), key}});
}

void EditorTab::refillAfter(std::initializer_list<NavAction> actions, LookupSource source)
{
    // Copied because an initializer_list does not outlive the call, while the lambda does. Each
    // call adds another connection.
    const QList<NavAction> after(actions);
    connect(m_editor, &Recordset::acted, this, [this, after, source](NavAction a, bool ok) {
        if (ok && after.contains(a))
            reportFailure(ctx().lookups.refill(source));
    });
}

QTableView* EditorTab::makeGrid(const QString& objectName, QList<GridColumn> columns, RowsModel* model)
{
    auto* grid = new QTableView(this);
    grid->setObjectName(objectName);
    grid->setAlternatingRowColors(true);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    m_editor->addGrid(grid, std::move(columns), model);
    return grid;
}

// A null caption makes no label and registers none. Labels are keyed in lower case so labelOf
// ignores case; field "Naziv" gets the object name "LabNaziv".
void EditorTab::keepLabel(const QString& field, QWidget* buddy, const char* caption)
{
    if (!caption)
        return;
    QLabel* label = makeLabel(caption, buddy);
    label->setObjectName(QStringLiteral("Lab") + field);
    m_labels.insert(field.toLower(), label);
    fields().setLabel(field, label);
}

QLineEdit* EditorTab::makeEdit(const QString& field, const QString& objectName, const char* caption, int maxLength)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    // A value of 0 or less keeps QLineEdit's default length.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    fields().bind(field, edit);
    keepLabel(field, edit, caption);
    return edit;
}

QLineEdit* EditorTab::makeNumber(const QString& field, const QString& objectName, const char* caption, int min, int max,
                                 bool digitsOnly)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    fields().bindNumber(field, edit, min, max, digitsOnly);
    keepLabel(field, edit, caption);
    return edit;
}

QLineEdit* EditorTab::makeDate(const QString& field, const QString& objectName, const char* caption)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    fields().bindDate(field, edit);
    keepLabel(field, edit, caption);
    return edit;
}

QComboBox* EditorTab::makeList(const QString& field, const QString& objectName, const char* caption)
{
    auto* box = new QComboBox(this);
    box->setObjectName(objectName);
    fields().bind(field, box);
    keepLabel(field, box, caption);
    return box;
}

QComboBox* EditorTab::makeFlagDN(const QString& field, const QString& objectName, const char* caption)
{
    auto* box = new QComboBox(this);
    box->setObjectName(objectName);
    fields().bindFlagDN(field, box);
    keepLabel(field, box, caption);
    return box;
}

QCheckBox* EditorTab::makeCheck(const QString& field, const QString& objectName, const char* caption)
{
    auto* box = new QCheckBox(this);
    box->setObjectName(objectName);
    fields().bind(field, box);
    // A check box carries its own caption, so it also serves as the field's label.
    if (caption) {
        setCaption(box, caption);
        fields().setLabel(field, box);
    }
    return box;
}

QListWidget* EditorTab::makeCheckList(const QString& field, const QString& objectName, const char* caption)
{
    auto* list = new QListWidget(this);
    list->setObjectName(objectName);
    fields().bindCheckList(field, list);
    keepLabel(field, list, caption);
    return list;
}

// Shows the record key read-only but selectable, with no caption.
QLabel* EditorTab::makeKeyLabel(const QString& field, const QString& objectName)
{
    auto* label = new QLabel(this);
    label->setObjectName(objectName);
    label->setMinimumWidth(60);
    label->setFrameShape(QFrame::StyledPanel);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    fields().bind(field, label);
    return label;
}

// The buddy lets the label's mnemonic move focus to the field.
QLabel* EditorTab::makeLabel(const char* caption, QWidget* buddy)
{
    auto* label = new QLabel(this);
    if (buddy)
        label->setBuddy(buddy);
    setCaption(label, caption);
    return label;
}

PictureGroup* EditorTab::makePicture(PictureSpec spec, const QString& labelField)
{
    auto* group = new PictureGroup(ctx(), std::move(spec), this);
    // A negative row means there is no current record, so the picture is cleared. The connections
    // use the group as context, so they end when the group is destroyed.
    connect(m_editor, &RecordEditor::rowShown, group, [this, group, labelField](int row) {
        if (row < 0)
            group->setRecord({});
        else // a picture that cannot be read is said, the no-image picture shows meanwhile
            reportFailure(group->setRecord(
                m_editor->currentKey(), labelField.isEmpty() ? QString() : m_editor->currentValue(labelField).toString()));
    });
    connect(m_editor, &RecordEditor::inserted, group, [group] { group->setRecord({}); });
    return group;
}

QWidget* EditorTab::makeButtonRow(const QString& prefix, const QList<EditorButton>& buttons)
{
    QList<ButtonDef> defs;
    for (EditorButton b : buttons)
        defs.append({b, prefix + QLatin1String(usual(b).name)});
    return makeButtonRow(defs);
}

QWidget* EditorTab::makeButtonRow(const QList<ButtonDef>& buttons)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const ButtonDef& def : buttons) {
        auto* b = new QPushButton(row);
        b->setObjectName(def.objectName);
        b->setMinimumWidth(90);
        // An own caption is translated in the tab's context; a usual one uses the EditorTab
        // context it was marked with.
        if (def.caption)
            setCaption(b, def.caption);
        else
            captions().add(b, "dz::ui::EditorTab", usual(def.button).caption);
        layout->addWidget(b);
        // Buttons are keyed by kind for button(); a second button of the same kind replaces the
        // first in the map.
        m_buttons.insert(int(def.button), b);
        // The editor is the connection context, so clicks stop reaching it once it is destroyed.
        RecordEditor* e = m_editor;
        switch (def.button) {
        case EditorButton::New:
            connect(b, &QPushButton::clicked, e, [e] { e->insert(); });
            break;
        case EditorButton::Save: {
            QFont f = b->font();
            f.setBold(true);
            b->setFont(f);
            b->setStyleSheet(QStringLiteral("color: #008000;"));
            // The initial state is set here because the constructor's connection only reacts to
            // later changes.
            b->setEnabled(!e->saveBlocked());
            connect(b, &QPushButton::clicked, e, [e] { e->post(); });
            break;
        }
        case EditorButton::Delete:
            connect(b, &QPushButton::clicked, e, [e] { e->remove(); });
            break;
        case EditorButton::Cancel:
            connect(b, &QPushButton::clicked, e, [e] { e->cancel(); });
            break;
        case EditorButton::Refresh:
            connect(b, &QPushButton::clicked, e, [e] { e->refresh(); });
            break;
        }
    }
    // The stretch keeps the buttons packed to the left.
    layout->addStretch(1);
    return row;
}

Navigator* EditorTab::makeNavigator(const QString& objectName, const QList<NavAction>& actions)
{
    m_navigator = new Navigator(objectName, actions, this);
    // The navigator moves through the same rows the editor shows.
    m_navigator->setRecordset(m_editor);
    return m_navigator;
}

} // namespace dz::ui
