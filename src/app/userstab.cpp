/*
 * Lets staff list, edit, add and delete program users, each with a login, a name, an active mark,
 * a level and nine area rights. What the tab offers follows the session's level: 1 and 10 see
 * every user and may add, delete and grade them, 2 and 3 get a query for their own KorID only, and
 * any other level sees an empty list. onShow resets the editor, fills the level list and reloads.
 * A click copies a row into m_read and the editor, newUser clears both, and save checks the input
 * and passes it to db::saveUser with a lookup into the read values, then handles its refusals.
 */
#include "app/userstab.h"

#include "core/arearights.h"
#include "core/digest.h"
#include "db/userstatements.h"
#include "ui/rowsmodel.h"
#include "ui/savefailure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace dz {

namespace {
// levelNames hands out leading parts of this list, so the order decides which names each level may
// assign.
const QStringList kLevelNames{QStringLiteral("Korisnik"), QStringLiteral("Kontrolor"), QStringLiteral("Administrator"),
                              QStringLiteral("SuperAdministrator")};

bool isAdministrator(int level)
{
    return level == 1 || level == 10;
}

bool seesOwnRow(int level)
{
    return level == 2 || level == 3;
}
} // namespace

UsersTab::UsersTab(ui::Context& ctx, QWidget* parent) : ui::TabPage(ctx, "TabSheetKorisnici", parent)
{
    auto* layout = new QHBoxLayout(this);

    m_model = new ui::RowsModel(this);
    // Column 0 holds the key KorID and is hidden in the grid below; the other four get widths here
    // and titles through captions().
    m_model->setColumns({{QStringLiteral("KorID"), QStringLiteral("KorID"), false},
                         {QStringLiteral("User"), {}, true, 140},
                         {QStringLiteral("Ime"), {}, true, 200},
                         {QStringLiteral("prava"), {}, true, 140},
                         {QStringLiteral("Aktiv"), {}, true, 60}});
    captions().addTitle(m_model, 1, Lng::User);
    captions().addTitle(m_model, 2, Lng::Ime);
    captions().addTitle(m_model, 3, Lng::Prava);
    captions().addTitle(m_model, 4, Lng::Aktiv);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGrid8"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->setColumnHidden(0, true);
    for (int c = 1; c < m_model->columnCount(); ++c)
        m_grid->setColumnWidth(c, m_model->columns().at(c).width);
    m_grid->setMinimumWidth(420);
    // Only a click fills the editor; selecting a row in code, as reload does, leaves the editor as
    // it is.
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex& index) { pickRow(index.row()); });
    layout->addWidget(m_grid, 1);

    // New-user button on top, the delete bar at the bottom.
    auto* column = new QVBoxLayout;
    m_newButton = new QPushButton(this);
    m_newButton->setObjectName(QStringLiteral("BitBtnNoviKor"));
    setCaption(m_newButton, QT_TR_NOOP("Novi Korisnik"));
    connect(m_newButton, &QPushButton::clicked, this, &UsersTab::newUser);
    m_deleteBar = new QFrame(this);
    m_deleteBar->setObjectName(QStringLiteral("DBNavigator8"));
    auto* bar = new QHBoxLayout(m_deleteBar);
    bar->setContentsMargins(0, 0, 0, 0);
    m_deleteButton = new QToolButton(m_deleteBar);
    m_deleteButton->setObjectName(QStringLiteral("DBNavigator8Delete"));
    m_deleteButton->setText(QStringLiteral("\u2212"));
    captions().addToolTip(m_deleteButton, QT_TR_NOOP("Obrisi korisnika"));
    bar->addWidget(m_deleteButton);
    connect(m_deleteButton, &QToolButton::clicked, this, &UsersTab::deleteSelected);
    column->addWidget(m_newButton);
    column->addStretch(1);
    column->addWidget(m_deleteBar);
    layout->addLayout(column);

    // The editor.
    auto* right = new QVBoxLayout;
    m_editor = new QFrame(this);
    m_editor->setObjectName(QStringLiteral("PanKorisnici"));
    m_editor->setFrameShape(QFrame::StyledPanel);
    auto* editor = new QVBoxLayout(m_editor);
    auto* form = new QGridLayout;
    auto label = [this](const char* source) {
        auto* l = new QLabel(m_editor);
        setCaption(l, source);
        return l;
    };
    m_user = new QLineEdit(m_editor);
    m_user->setObjectName(QStringLiteral("EditKorUser"));
    m_user->setMaxLength(100);
    m_name = new QLineEdit(m_editor);
    m_name->setObjectName(QStringLiteral("EditKorIme"));
    m_name->setMaxLength(150);
    // Stored values, not captions: the lists stay as they are in every language.
    m_aktiv = new QComboBox(m_editor);
    m_aktiv->setObjectName(QStringLiteral("ComboBoxAktiv"));
    m_aktiv->addItems({QStringLiteral("DA"), QStringLiteral("NE")});
    m_level = new QComboBox(m_editor);
    m_level->setObjectName(QStringLiteral("ComboBoxLevel"));
    m_level->setMinimumWidth(160);
    // Hidden holder of the numeric level: a new user gets 3, a picked row gets its stored level,
    // and save reads it back as the level it writes.
    m_levelNumber = new QLabel(QStringLiteral("3"), m_editor);
    m_levelNumber->setObjectName(QStringLiteral("LablevelInt"));
    m_levelNumber->hide();
    m_aktivCaption = label(QT_TR_NOOP("Aktiv"));
    m_levelCaption = label(QT_TR_NOOP("Level"));
    form->addWidget(label(QT_TR_NOOP("User")), 0, 0);
    form->addWidget(m_user, 0, 1);
    form->addWidget(label(QT_TR_NOOP("Full Name")), 1, 0);
    form->addWidget(m_name, 1, 1);
    form->addWidget(m_aktivCaption, 2, 0);
    form->addWidget(m_aktiv, 2, 1);
    form->addWidget(m_levelCaption, 3, 0);
    form->addWidget(m_level, 3, 1);
    editor->addLayout(form);

    m_changePassword = new QCheckBox(m_editor);
    m_changePassword->setObjectName(QStringLiteral("CheckBoxIzmenaLozinke"));
    setCaption(m_changePassword, QT_TR_NOOP("Izmena Lozinke"));
    editor->addWidget(m_changePassword);
    m_passwordPanel = new QFrame(m_editor);
    m_passwordPanel->setObjectName(QStringLiteral("PanLozinka"));
    auto* passwords = new QGridLayout(m_passwordPanel);
    passwords->setContentsMargins(0, 0, 0, 0);
    m_password1 = new QLineEdit(m_passwordPanel);
    m_password1->setObjectName(QStringLiteral("EditLozinka1"));
    m_password2 = new QLineEdit(m_passwordPanel);
    m_password2->setObjectName(QStringLiteral("EditLozinka2"));
    for (QLineEdit* e : {m_password1, m_password2})
        e->setEchoMode(QLineEdit::Password);
    auto* p1 = new QLabel(m_passwordPanel);
    setCaption(p1, QT_TR_NOOP("Lozinka"));
    auto* p2 = new QLabel(m_passwordPanel);
    setCaption(p2, QT_TR_NOOP("Ponovi Lozinku"));
    passwords->addWidget(p1, 0, 0);
    passwords->addWidget(m_password1, 0, 1);
    passwords->addWidget(p2, 1, 0);
    passwords->addWidget(m_password2, 1, 1);
    editor->addWidget(m_passwordPanel);
    // Ticking the box clears both password fields, so no earlier entry is reused; unticking only
    // hides them.
    connect(m_changePassword, &QCheckBox::toggled, this, [this](bool on) {
        m_passwordPanel->setVisible(on);
        if (on) {
            m_password1->clear();
            m_password2->clear();
        }
    });

    m_save = new QPushButton(m_editor);
    m_save->setObjectName(QStringLiteral("BitBtnInsertKorisnik"));
    setCaption(m_save, QT_TR_NOOP("Unos"));
    connect(m_save, &QPushButton::clicked, this, &UsersTab::save);
    editor->addWidget(m_save, 0, Qt::AlignLeft);

    // Area captions and the two boxes stay Serbian in every language.
    m_rightsGroup = new QGroupBox(QStringLiteral("Ovlascenja"), m_editor);
    m_rightsGroup->setObjectName(QStringLiteral("GroupBoxOvlascenja"));
    auto* rights = new QGridLayout(m_rightsGroup);
    // Area i gets one column of three widgets; m_visible[i] and m_readOnly[i] follow the order of
    // kAreas, which areaRights and pickRow also rely on.
    for (int i = 0; i < int(kAreas.size()); ++i) {
        auto* area = new QLabel(QString::fromLatin1(kAreas[i].userLabel), m_rightsGroup);
        area->setObjectName(QStringLiteral("LabOvl%1").arg(i + 1));
        QFont f = area->font();
        f.setBold(true);
        area->setFont(f);
        m_visible[i] = new QCheckBox(QStringLiteral("Vidljivo"), m_rightsGroup);
        m_visible[i]->setObjectName(QStringLiteral("CBVid%1").arg(i + 1));
        m_readOnly[i] = new QCheckBox(QStringLiteral("Samo citanje"), m_rightsGroup);
        m_readOnly[i]->setObjectName(QStringLiteral("CBCit%1").arg(i + 1));
        rights->addWidget(area, 0, i);
        rights->addWidget(m_visible[i], 1, i);
        rights->addWidget(m_readOnly[i], 2, i);
    }
    editor->addWidget(m_rightsGroup);
    right->addWidget(m_editor);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("LabStatusKor"));
    m_status->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    setCaption(m_status, QT_TR_NOOP("Lozinke Nisu Iste"));
    m_status->hide();
    right->addWidget(m_status);
    right->addStretch(1);
    layout->addLayout(right, 2);

    // The editor stays hidden and delete stays disabled until a row is picked or a new user is
    // begun.
    m_editor->hide();
    m_passwordPanel->hide();
    m_deleteBar->setEnabled(false);
}

QString UsersTab::caption() const
{
    return tr("Korisnici      ");
}

// Level 1 may assign all four names, 10 the first three and 2 the first two; any other level, 3
// included, gets an empty list.
QStringList UsersTab::levelNames(int level)
{
    switch (level) {
    case 1:
        return kLevelNames;
    case 10:
        return kLevelNames.mid(0, 3);
    case 2:
        return kLevelNames.mid(0, 2);
    default:
        return {};
    }
}

void UsersTab::onShow()
{
    // The editor closes first, and the level list is refilled because the logged-in level may
    // differ from the last time the tab was shown.
    closeEditor();
    const int level = session().mg_userlevel;
    m_level->clear();
    m_level->addItems(levelNames(level));
    // Only administrators make, delete and grade users; an unknown level gets nothing to work with.
    const bool admin = isAdministrator(level);
    for (QWidget* w :
         {static_cast<QWidget*>(m_newButton), static_cast<QWidget*>(m_deleteBar), static_cast<QWidget*>(m_level),
          static_cast<QWidget*>(m_levelCaption), static_cast<QWidget*>(m_aktiv), static_cast<QWidget*>(m_aktivCaption)})
        w->setVisible(admin);
    reload();
    m_save->setEnabled(true);
    m_deleteBar->setEnabled(false);
}

bool UsersTab::reload()
{
    const int level = session().mg_userlevel;
    db::Result r;
    if (isAdministrator(level))
        r = ctx().db.run(db::sql::usersAll());
    else if (seesOwnRow(level))
        r = ctx().db.run(db::sql::userOwn(), {{QStringLiteral("KorID"), session().mg_userid}});
    else
        r.ok = true; // the list stays empty
    // The model takes the result's rows before the failure check; when reportFailure returns
    // false, reload returns false too.
    m_model->setRows(r.rows);
    if (!reportFailure(r))
        return false;
    // For own-row levels the single row is selected but not picked, so the editor opens only on a
    // click.
    if (seesOwnRow(level) && m_model->rowCount() > 0)
        m_grid->selectRow(0);
    return true;
}

void UsersTab::closeEditor()
{
    m_editor->hide();
    m_passwordPanel->hide();
    // The password box is unticked and shown again because newUser hides it.
    m_changePassword->setChecked(false);
    m_changePassword->show();
}

void UsersTab::setAreaRights(const std::array<int, 9>& rights)
{
    for (size_t i = 0; i < rights.size(); ++i) {
        // Each stored code is split into the two checkboxes by areaChecks; pickRow passes -1 for a
        // null column.
        const AreaChecks c = areaChecks(rights[i]);
        m_visible[i]->setChecked(c.visible);
        m_readOnly[i]->setChecked(c.readOnly);
    }
}

std::array<int, 9> UsersTab::areaRights() const
{
    std::array<int, 9> out{};
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = !m_visible[i]->isChecked() ? 0 : (m_readOnly[i]->isChecked() ? 2 : 1);
    return out;
}

void UsersTab::pickRow(int row)
{
    // Rows outside the list are ignored, so pickRow(0) on an empty list does nothing.
    if (row < 0 || row >= m_model->rowCount())
        return;
    const db::Rows& rows = m_model->rows();
    m_read.clear();
    for (int c = 0; c < rows.columnCount(); ++c)
        m_read.insert(rows.columns().at(c).toLower(), rows.value(row, c));
    m_editKey = m_read.value(QStringLiteral("korid")).toInt();
    m_grid->selectRow(row);

    showStatus(QString());
    m_editor->show();
    m_changePassword->setChecked(false);
    m_changePassword->show();
    m_passwordPanel->hide();
    m_user->setText(m_read.value(QStringLiteral("user")).toString());
    m_name->setText(m_read.value(QStringLiteral("ime")).toString());
    const QString aktiv = m_read.value(QStringLiteral("aktiv")).toString();
    // A stored D selects DA and an N selects NE; any other value leaves no item chosen, and
    // aktivValue then writes the stored value back.
    m_aktiv->setCurrentIndex(aktiv == QLatin1String("D") ? 0 : aktiv == QLatin1String("N") ? 1 : -1);
    // A stored level name that the list does not offer gives index -1, which save turns back into
    // the stored name.
    m_level->setCurrentIndex(m_level->findText(m_read.value(QStringLiteral("prava")).toString()));
    m_levelNumber->setText(m_read.value(QStringLiteral("level")).toString());
    m_save->show();
    std::array<int, 9> rights{};
    for (size_t i = 0; i < rights.size(); ++i) {
        const QVariant v = m_read.value(QString::fromLatin1(kAreas[i].column).toLower());
        // A null column becomes -1 rather than 0.
        rights[i] = v.isNull() ? -1 : v.toInt();
    }
    setAreaRights(rights);
    m_user->setFocus();
    m_deleteBar->setEnabled(true);
}

void UsersTab::newUser()
{
    showStatus(QString());
    // Key 0 marks a new user for save, and m_read is emptied so that no values of an earlier row
    // remain.
    m_editKey = 0;
    m_read.clear();
    m_editor->show();
    for (QLineEdit* e : {m_user, m_name, m_password1, m_password2})
        e->clear();
    // A new user always gets a password.
    m_changePassword->setChecked(true);
    m_changePassword->hide();
    m_passwordPanel->show();
    m_save->show();
    m_aktiv->setCurrentIndex(0);
    // Selects the first level name, or none when this level may assign nothing.
    m_level->setCurrentIndex(m_level->count() > 0 ? 0 : -1);
    m_levelNumber->setText(QStringLiteral("3"));
    m_user->setFocus();
    m_deleteBar->setEnabled(false);
}

void UsersTab::showStatus(const QString& text)
{
    m_status->setText(text);
    m_status->setVisible(!text.isEmpty());
}

// Errors go through the prompter, and focus returns to the field at fault.
void UsersTab::failInput(QWidget* focus, const QString& text)
{
    ctx().prompter.error(text);
    focus->setFocus();
}

// Accepts both the list texts and the stored letters; for a new user with no choice made, the
// result is a null QVariant.
QVariant UsersTab::aktivValue() const
{
    const QString text = m_aktiv->currentText();
    if (text == QLatin1String("DA") || text == QLatin1String("D"))
        return QStringLiteral("D");
    if (text == QLatin1String("NE") || text == QLatin1String("N"))
        return QStringLiteral("N");
    // A stored value the list does not offer stays as it is.
    return m_editKey != 0 ? m_read.value(QStringLiteral("aktiv")) : QVariant();
}

bool UsersTab::save()
{
    const Session& s = session();
    const bool isNew = m_editKey == 0;
    // A new user always sets a password; an existing one does so only when the box is ticked.
    const bool withPassword = isNew || m_changePassword->isChecked();
    // The checks look at the trimmed text; names and the password are stored as typed.
    if (m_user->text().trimmed().isEmpty()) {
        failInput(m_user, QStringLiteral("Korisnicko Ime Prazan, Proveri"));
        return false;
    }
    if (m_name->text().trimmed().isEmpty()) {
        failInput(m_name, QStringLiteral("Ime Korisnika Prazan, Proveri"));
        return false;
    }
    db::UserRecord u;
    if (withPassword) {
        if (m_password1->text().trimmed().isEmpty()) {
            failInput(m_password1, QStringLiteral("Lozinka Prazna, Proveri"));
            return false;
        }
        if (m_password2->text().trimmed().isEmpty()) {
            failInput(m_password2, QStringLiteral("Lozinka Prazna, Proveri"));
            return false;
        }
        // On a mismatch both fields are cleared, so both must be typed again.
        if (m_password1->text().trimmed() != m_password2->text().trimmed()) {
            m_password1->clear();
            m_password2->clear();
            failInput(m_password1, QStringLiteral("Lozinka Nije Ista, Proveri"));
            return false;
        }
        // The digest is built only when a password is being set; otherwise passDigest keeps its
        // default and withPassword is passed as false.
        u.passDigest = passwordDigest(m_password1->text());
    }
    u.user = m_user->text();
    u.name = m_name->text();
    u.aktiv = aktivValue();
    // A level the list does not offer (own row of a lower level) is kept as stored.
    u.prava = m_level->currentIndex() >= 0 ? m_level->currentText() : m_read.value(QStringLiteral("prava")).toString();
    u.level = m_levelNumber->text().toInt();
    u.rights = areaRights();

    db::UserRefusal refusal = db::UserRefusal::None;
    // saveUser gets a lookup into a copy of the values as read, keyed by lower-cased column name,
    // so any case of column name finds them.
    const QVariantMap read = m_read;
    const db::Result r = db::saveUser(
        ctx().db, u, m_editKey, withPassword, [&read](const QString& c) { return read.value(c.toLower()); }, refusal);
    // On success the status shows the saved message, the list is reloaded and the editor closes.
    if (r) {
        showStatus(QStringLiteral("USPESAN UNOS"));
        reload();
        m_editor->hide();
        m_deleteBar->setEnabled(false);
        return true;
    }
    switch (refusal) {
    // A taken login puts focus back on the login field.
    case db::UserRefusal::LoginTaken:
        failInput(m_user, s.msg(QStringLiteral("Korisnicko ime vec postoji"),
                                QStringLiteral("The login name is already taken")));
        return false;
    case db::UserRefusal::Changed: {
        ctx().prompter.warning(ui::changedElsewhereText(s));
        // What is stored now counts as read: saving again overwrites it with the input kept on screen.
        reload();
        // The row with the same key is found again; if it no longer exists, m_read keeps its
        // earlier values.
        for (int row = 0; row < m_model->rowCount(); ++row)
            if (m_model->value(row, QStringLiteral("KorID")).toInt() == m_editKey) {
                const db::Rows& rows = m_model->rows();
                for (int c = 0; c < rows.columnCount(); ++c)
                    m_read.insert(rows.columns().at(c).toLower(), rows.value(row, c));
                m_grid->selectRow(row);
            }
        return false;
    }
    // The user no longer exists, so the editor closes because there is nothing left to edit.
    case db::UserRefusal::Gone:
        ctx().prompter.warning(ui::goneText(s));
        reload();
        closeEditor();
        m_deleteBar->setEnabled(false);
        return false;
    case db::UserRefusal::None:
        break;
    }
    // Any other failure shows the status and the write error; when the outcome is uncertain, the
    // list is reloaded to show what is stored.
    showStatus(QStringLiteral("UNOS NIJE USPEO"));
    ui::showWriteFailure(ctx(), r);
    if (r.uncertain)
        reload();
    return false;
}

bool UsersTab::deleteSelected()
{
    // Acts on the selected row; with none selected it returns false.
    const QModelIndexList picked = m_grid->selectionModel()->selectedRows();
    if (picked.isEmpty())
        return false;
    const int row = picked.first().row();
    const QVariant key = m_model->value(row, QStringLiteral("KorID"));
    const Session& s = session();
    // The logged-in user cannot delete their own account, checked by comparing KorID with
    // mg_userid.
    if (key.toInt() == s.mg_userid) {
        ctx().prompter.error(s.msg(QStringLiteral("Ne mozete obrisati korisnika sa kojim ste prijavljeni"),
                                   QStringLiteral("You cannot delete the user you are logged in as")));
        return false;
    }
    // Deletion goes ahead only after OK in the prompter's OK/Cancel question.
    if (!ctx().prompter.confirmOkCancel(s.msg(QStringLiteral("Obrisati zapis?"), QStringLiteral("Delete record?"))))
        return false;
    const db::Result r = ctx().db.run(db::sql::userDelete(), {{QStringLiteral("Id"), key}});
    if (!r)
        ui::showWriteFailure(ctx(), r);
    // Whether or not the delete worked, the editor closes and the list is reloaded.
    closeEditor();
    reload();
    m_deleteBar->setEnabled(false);
    return bool(r);
}

// Both scenes return null, so the whole window is grabbed: one with the first row picked, and one
// with an empty new-user form.
std::vector<ui::ScreenshotScene> UsersTab::screenshotScenes()
{
    return {{QStringLiteral("user_picked"),
             [this]() -> QWidget* {
                 pickRow(0);
                 return nullptr;
             }},
            {QStringLiteral("new_user"), [this]() -> QWidget* {
                 newUser();
                 return nullptr;
             }}};
}

} // namespace dz
