/*
 * Builds the modal, always-on-top dialog that asks for the other club of a transfer: a centred
 * description, four length-limited text fields with translatable captions, and a default OK
 * button. `ask` keeps the caller's store callback, centres the dialog over the parent's window,
 * focuses the club field and runs `exec`. OK calls the callback and accepts only when it returns
 * true, so a failed store keeps the dialog open with its text. The callback is dropped once `exec`
 * returns, and the getters read whatever is typed in the fields.
 */
#include "players/transferdialog.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace dz {

TransferDialog::TransferDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    m_captions.addCustom(this, QT_TR_NOOP("FormTransf"), [this](const QString& t) { setWindowTitle(t); });
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("LabOpis"));
    m_description->setAlignment(Qt::AlignCenter);
    m_description->setWordWrap(true);
    // Each field gets an object name; the caption loop below builds its label's name from it.
    auto field = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    m_club = field("EImeKluba");
    m_club->setMaxLength(150);
    m_league = field("ELigaKluba");
    m_league->setMaxLength(100);
    m_place = field("EGradKluba");
    m_place->setMaxLength(100);
    m_country = field("EDrzavaKluba");
    m_country->setMaxLength(100);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("BitBtnOK"));
    m_ok->setDefault(true);

    auto* form = new QFormLayout;
    const QPair<QLineEdit*, const char*> rows[] = {{m_club, QT_TR_NOOP("Ime Kluba")},
                                                   {m_league, QT_TR_NOOP("Liga")},
                                                   {m_place, QT_TR_NOOP("Grad")},
                                                   {m_country, QT_TR_NOOP("Drzava")}};
    for (const auto& [edit, caption] : rows) {
        auto* label = new QLabel(this);
        // For example, the club field's label becomes "LabEImeKluba".
        label->setObjectName(QStringLiteral("Lab") + edit->objectName());
        label->setBuddy(edit);
        m_captions.add(label, caption);
        form->addRow(label, edit);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_description);
    layout->addLayout(form);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    // The size is fixed, so long captions in another language wrap or get cut inside these bounds.
    setFixedSize(360, 230);

    connect(m_ok, &QPushButton::clicked, this, [this] {
        // A failed write keeps the dialog open with what was typed.
        if (!m_store || m_store())
            accept();
    });
}

void TransferDialog::changeEvent(QEvent* e)
{
    // Captions are applied before the base handler, so the window title and labels follow the new
    // language.
    if (e->type() == QEvent::LanguageChange)
        m_captions.apply();
    QDialog::changeEvent(e);
}

void TransferDialog::setDescription(const QString& text)
{
    m_description->setText(text);
}

bool TransferDialog::ask(std::function<bool()> store)
{
    m_store = std::move(store);
    // Without a parent, the dialog stays where Qt places it; with one, its centre is moved onto
    // the centre of the parent's top-level window.
    if (parentWidget()) {
        const QWidget* window = parentWidget()->window();
        move(window->geometry().center() - rect().center());
    }
    m_club->setFocus();
    // Only an accept counts as stored; the close box rejects, and so does the Escape key of a
    // QDialog.
    const bool stored = exec() == QDialog::Accepted;
    // The callback and everything it captures are not kept between runs; an OK with no callback
    // set would just accept.
    m_store = nullptr;
    return stored;
}

QString TransferDialog::club() const
{
    return m_club->text();
}

QString TransferDialog::league() const
{
    return m_league->text();
}

QString TransferDialog::place() const
{
    return m_place->text();
}

QString TransferDialog::country() const
{
    return m_country->text();
}

} // namespace dz
