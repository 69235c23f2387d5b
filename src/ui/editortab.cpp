#include "ui/editortab.h"

#include "ui/recordset.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace dz::ui {

void Captions::add(QWidget* widget, const QString& sr, const QString& en)
{
    m_texts.append({widget, sr, en});
    apply();
}

void Captions::apply() const
{
    for (const Text& t : m_texts) {
        const QString text = m_session.ui(t.sr, t.en);
        if (auto* label = qobject_cast<QLabel*>(t.widget.data()))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(t.widget.data()))
            button->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(t.widget.data()))
            group->setTitle(text);
    }
    for (const Title& t : m_titles)
        if (t.model)
            t.set(m_session.ui(t.sr, t.en));
}

// ---------------------------------------------------------------------------------------------

EditorTab::EditorTab(Context& ctx, const char* objectName, QWidget* parent)
    : TabPage(ctx, objectName, parent), m_editor(new RecordEditor(ctx, this)), m_captions(ctx.session)
{
    m_editor->setWrites(this);
    connect(m_editor, &RecordEditor::inserted, this, [this] { presetNew(); });
    // A refill of an id list chooses its first item: show the record's own choice again.
    connect(&ctx.lookups, &Lookups::refilled, this, [this] { fields().reselectLists(); });
}

void EditorTab::retranslate()
{
    m_captions.apply();
}

db::Result EditorTab::insertRecord()
{
    return ctx().db.run(m_statements.insert, paramsFor(m_statements.insert, fields().params()));
}

db::Result EditorTab::updateRecord(const QVariant& key)
{
    db::Params p = fields().params();
    p.insert(QStringLiteral("Old_Id"), key);
    return ctx().db.run(m_statements.update, paramsFor(m_statements.update, p));
}

db::Result EditorTab::deleteRecord(const QVariant& key)
{
    return ctx().db.run(m_statements.remove, {{QStringLiteral("Id"), key}});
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

QLineEdit* EditorTab::makeEdit(const QString& field, const QString& objectName)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(objectName);
    fields().bind(field, edit);
    return edit;
}

QCheckBox* EditorTab::makeCheck(const QString& field, const QString& objectName, const QString& sr, const QString& en)
{
    auto* box = new QCheckBox(this);
    box->setObjectName(objectName);
    fields().bind(field, box);
    setCaption(box, sr, en);
    return box;
}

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

QLabel* EditorTab::makeLabel(const QString& sr, const QString& en, QWidget* buddy)
{
    auto* label = new QLabel(this);
    if (buddy)
        label->setBuddy(buddy);
    setCaption(label, sr, en);
    return label;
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
        setCaption(b, def.sr, def.en);
        layout->addWidget(b);
        m_buttons.insert(int(def.button), b);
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
    layout->addStretch(1);
    return row;
}

Navigator* EditorTab::makeNavigator(const QString& objectName, const QList<NavAction>& actions)
{
    m_navigator = new Navigator(objectName, actions, this);
    m_navigator->setRecordset(m_editor);
    return m_navigator;
}

} // namespace dz::ui
