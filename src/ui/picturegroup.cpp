/*
 * Shows one record's picture in a fixed box, with optional Load, Save and Delete buttons, using
 * the spec's SQL keyed by :Id. setRecord sets the key, reads and shows the stored bytes, and shows
 * a note when they cannot be decoded. load puts a chosen file into the pending picture, and store
 * later writes it on the current record, asking first when it was chosen under another record. A
 * write goes through the spec's store function or storeSql, and a failure with an uncertain
 * outcome rereads the row. Each change of the shown picture here is followed by pictureChanged,
 * which hides the note and refreshes a hover preview.
 */
#include "ui/picturegroup.h"

#include "ui/largephoto.h"
#include "ui/savefailure.h"

#include <QEvent>
#include <QPushButton>
#include <QLabel>
#include <QVBoxLayout>

namespace dz::ui {

namespace {
// A key counts only when it is not null and converts to a positive integer; a text key that does
// not convert gives 0 and so means no record.
bool validKey(const QVariant& key)
{
    return !key.isNull() && key.toLongLong() > 0;
}

// Both keys must be valid, so a pending picture with an invalid key never matches and store always
// asks before writing it.
bool sameKey(const QVariant& a, const QVariant& b)
{
    return validKey(a) && validKey(b) && a.toLongLong() == b.toLongLong();
}
} // namespace

// The look-up, the write and the commit run in order, and the first failure is returned without
// committing. On success the write's own result is returned, so callers still see its
// rowsAffected.
PictureStore updateOrInsert(const QString& existsSql, const QString& updateSql, const QString& insertSql)
{
    // Captured by value, so the three statements outlive this call.
    return [=](db::Database& db, const QByteArray& bytes, const QVariant& key) {
        // The look-up and the write are one save: one transaction.
        db::Transaction tx = db.transaction();
        if (!tx.started())
            return db::Result::failure(tx.error());
        const db::Result found = db.run(existsSql, {{QStringLiteral("Id"), key}});
        if (!found)
            return found;
        // An empty look-up chooses insertSql and any row chooses updateSql. Both get :BlobValue
        // and :Id.
        db::Result r = db.run(found.rows.isEmpty() ? insertSql : updateSql,
                              {{QStringLiteral("BlobValue"), bytes}, {QStringLiteral("Id"), key}});
        if (!r)
            return r;
        // A failed commit replaces the write's result, so the caller treats the save as failed.
        if (db::Result c = tx.commit(); !c)
            return c;
        return r;
    };
}

// Each group starts with its own pending picture until sharePendingWith replaces it.
PictureGroup::PictureGroup(Context& ctx, PictureSpec spec, QWidget* parent)
    : QWidget(parent), m_ctx(ctx), m_spec(std::move(spec)), m_pending(std::make_shared<PendingPicture>())
{
    m_picture = new RecordPicture(m_spec.image, m_spec.decoder, this);
    m_picture->setFixedSize(m_spec.size);
    if (m_spec.preview) {
        // Decoded once for both the box and the panel's picture area.
        m_picture->setPreviewSize(QSize(LargePhotoPanel::kWidth, LargePhotoPanel::kHeight) -
                                  QSize(2 * LargePhotoPanel::kMargin, 2 * LargePhotoPanel::kMargin));
        // The filter on the box drives the hover preview in eventFilter.
        m_picture->installEventFilter(this);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    // Stays hidden until setRecord finds stored bytes that cannot be decoded.
    m_note = new QLabel(ctx.session.msg(QStringLiteral("Sacuvana slika se ne moze prikazati"),
                                        QStringLiteral("The stored picture cannot be shown")),
                        this);
    // For example, the image name "photo" gives the note the name "photoNote".
    m_note->setObjectName(m_spec.image + QStringLiteral("Note"));
    m_note->setStyleSheet(QStringLiteral("color: #B3261E;"));
    m_note->setWordWrap(true);
    m_note->hide();
    layout->addWidget(m_note);
    // makeButton returns null for an empty name, so each button and its connection is optional.
    m_load = makeButton(m_spec.load);
    m_save = makeButton(m_spec.save);
    m_remove = makeButton(m_spec.remove);
    if (m_load)
        connect(m_load, &QPushButton::clicked, this, [this] { load(); });
    if (m_save)
        connect(m_save, &QPushButton::clicked, this, [this] { store(); });
    if (m_remove)
        connect(m_remove, &QPushButton::clicked, this, [this] { remove(); });
    // There is no key yet, so this leaves every made button disabled.
    updateButtons();
}

PictureGroup::~PictureGroup()
{
    // Hides the shared panel so it does not keep showing this group's picture after the group is
    // gone.
    setPreviewShown(false);
}

QPushButton* PictureGroup::makeButton(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    // Buttons go below the note, in the order Load, Save, Delete.
    layout()->addWidget(button);
    return button;
}

bool PictureGroup::hasRecord() const
{
    return validKey(m_key);
}

void PictureGroup::updateButtons()
{
    const bool enabled = hasRecord() && !m_readOnly;
    for (QPushButton* b : {m_load, m_save, m_remove})
        if (b)
            b->setEnabled(enabled);
}

void PictureGroup::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    updateButtons();
}

db::Result PictureGroup::setRecord(const QVariant& key, const QString& label)
{
    // An invalid key is kept as null, so hasRecord and the record texts treat it as no record.
    m_key = validKey(key) ? key : QVariant();
    m_label = label;
    updateButtons();
    // Without a record nothing is read, and the result is reported as ok.
    if (!hasRecord()) {
        m_picture->showNoImage();
        pictureChanged();
        db::Result none;
        none.ok = true;
        return none;
    }
    const db::Result r = m_ctx.db.run(m_spec.readSql, {{QStringLiteral("Id"), m_key}});
    // A failed read or a missing row shows the no-image picture. Otherwise the bytes are the first
    // column of the first row.
    const QVariant stored = r && !r.rows.isEmpty() ? r.rows.value(0, 0) : QVariant();
    m_picture->showBytes(stored);
    pictureChanged();
    // A stored picture that cannot be decoded is said, not passed off as "no picture".
    const bool unreadable = !stored.isNull() && !stored.toByteArray().isEmpty() && m_picture->showsNoImage();
    m_note->setVisible(unreadable);
    // A failed read is returned to the caller; this method shows no message for it.
    return r;
}

void PictureGroup::reread()
{
    // Reads again with the same key and label. The read's result is dropped, so only the shown
    // picture changes.
    setRecord(m_key, m_label);
}

QString PictureGroup::recordText(const QVariant& key, const QString& label) const
{
    // For example, key 12 with label "Ana" gives "Ana" (12) in quotes, and key 12 with no label
    // gives "record 12". An invalid key shows "-".
    const QString id = validKey(key) ? key.toString() : QStringLiteral("-");
    if (label.isEmpty())
        return m_ctx.session.msg(QStringLiteral("zapis "), QStringLiteral("record ")) + id;
    return QLatin1Char('"') + label + QStringLiteral("\" (") + id + QLatin1Char(')');
}

bool PictureGroup::load()
{
    if (!hasRecord() || m_readOnly)
        return false;
    // The dialog title is the Load button's caption when it has one.
    QString title = m_load ? m_load->text().trimmed() : QString();
    if (title.isEmpty())
        title = m_ctx.session.msg(QStringLiteral("Izaberite sliku"), QStringLiteral("Choose a picture"));
    const QString path = m_ctx.prompter.openFileName(title, m_spec.filter);
    // An empty path means the dialog was cancelled, and the pending picture stays as it was.
    if (path.isEmpty())
        return false;
    setPendingFile(path);
    return true;
}

void PictureGroup::setPendingFile(const QString& path)
{
    *m_pending = PendingPicture{path, m_key, m_label};
    // A limit set with setPacketLimit wins; otherwise the server is asked on each call.
    const qint64 limit = m_packetLimit > 0 ? m_packetLimit : serverPacketLimit(m_ctx.db);
    const std::optional<PictureFile> file = readPictureFile(m_ctx, *m_picture, path, limit);
    m_picture->showPicture(file ? file->shown : BoxPicture());
    pictureChanged();
}

void PictureGroup::clearPending()
{
    *m_pending = PendingPicture();
}

void PictureGroup::sharePendingWith(PictureGroup& other)
{
    // The other group's pending object replaces this one's, so a later choice or clear in either
    // group is seen by both.
    m_pending = other.m_pending;
}

bool PictureGroup::writable()
{
    // Read-only refuses without a message; a missing record is explained.
    if (m_readOnly)
        return false;
    if (!hasRecord()) {
        m_ctx.prompter.warning(
            m_ctx.session.msg(QStringLiteral("Prvo sacuvajte zapis"), QStringLiteral("Save the record first")));
        return false;
    }
    return true;
}

bool PictureGroup::store()
{
    const Session& s = m_ctx.session;
    // This check comes first, so with quietWithoutFile a Save without a file is silent even when
    // there is no record.
    if (!hasPending() && m_spec.quietWithoutFile)
        return false;
    if (!writable())
        return false;
    if (!hasPending()) {
        m_ctx.prompter.warning(s.msg(QStringLiteral("Izaberite sliku"), QStringLiteral("Choose a picture first")));
        return false;
    }
    // Works on a copy, so the pending state itself changes only through clearPending at the end.
    const PendingPicture chosen = *m_pending;
    if (!sameKey(chosen.key, m_key)) {
        const QString from = recordText(chosen.key, chosen.label);
        const QString to = recordText(m_key, m_label);
        const QString question =
            m_spec.otherRecordSr.isEmpty()
                ? s.msg(QStringLiteral("Slika je izabrana za %1, a sada je prikazan %2.\r\nSacuvati sliku za %2?"),
                        QStringLiteral("The picture was chosen for %1, but %2 is shown now.\r\nStore it for %2?"))
                      .arg(from, to)
                : s.msg(m_spec.otherRecordSr, m_spec.otherRecordEn).arg(m_label, chosen.label);
        // No stores nothing and keeps the file pending.
        if (!m_ctx.prompter.confirm(question))
            return false;
    }
    const qint64 limit = m_packetLimit > 0 ? m_packetLimit : serverPacketLimit(m_ctx.db);
    // The file is read again now, so its current contents and size are what get stored.
    const std::optional<PictureFile> file = readPictureFile(m_ctx, *m_picture, chosen.path, limit);
    if (!file)
        return false;
    const QVariant key = m_key;
    db::Result r;
    {
        // The guard's scope covers only the write.
        LoadingGuard guard(m_ctx.loading, s.msg(QStringLiteral("Podaci se snimaju"), QStringLiteral("Saving data")));
        r = m_spec.store ? m_spec.store(m_ctx.db, file->bytes, key)
                         : m_ctx.db.run(m_spec.storeSql,
                                        {{QStringLiteral("BlobValue"), file->bytes}, {QStringLiteral("Id"), key}});
    }
    if (!r) {
        showWriteFailure(m_ctx, r);
        // When the outcome is uncertain, the box shows what the database holds now.
        if (r.uncertain)
            reread(); // show what the database holds now
        return false;
    }
    // Only the storeSql path checks the affected-row count; a zero count from a custom store is
    // not examined.
    if (!m_spec.store && r.rowsAffected == 0) {
        // No row changed: either the picture was the same already, or the record was deleted meanwhile.
        const db::Result still = m_ctx.db.run(m_spec.readSql, {{QStringLiteral("Id"), key}});
        if (!still) {
            showWriteFailure(m_ctx, still);
            return false;
        }
        // No row left means the record was deleted meanwhile, so the box is cleared instead of
        // showing the file.
        if (still.rows.isEmpty()) {
            m_ctx.prompter.warning(goneText(s));
            m_picture->showNoImage();
            pictureChanged();
            return false;
        }
    }
    m_picture->showPicture(file->shown);
    pictureChanged();
    // Without clearPendingOnStore the file stays pending and can be stored again.
    if (m_spec.clearPendingOnStore)
        clearPending();
    // Emitted with the key that was written, taken before any change of record.
    emit stored(key);
    return true;
}

bool PictureGroup::remove()
{
    const Session& s = m_ctx.session;
    if (!writable())
        return false;
    if (m_spec.confirmRemove &&
        !m_ctx.prompter.confirm(s.msg(QStringLiteral("Obrisati sliku za %1?"), QStringLiteral("Delete the picture of %1?"))
                                    .arg(recordText(m_key, m_label))))
        return false;
    const QVariant key = m_key;
    // On success the box is cleared whatever number of rows was affected.
    const db::Result r = m_ctx.db.run(m_spec.removeSql, {{QStringLiteral("Id"), key}});
    if (!r) {
        showWriteFailure(m_ctx, r);
        if (r.uncertain)
            reread();
        return false;
    }
    m_picture->showNoImage();
    pictureChanged();
    emit removed(key);
    return true;
}

bool PictureGroup::storedUnreadable() const
{
    // isHidden rather than isVisible, so the answer holds even while the group itself is not on
    // screen.
    return !m_note->isHidden();
}

void PictureGroup::pictureChanged()
{
    m_note->hide();
    // A preview on show follows the picture (the record can change under a resting mouse).
    if (m_previewOn)
        setPreviewShown(true);
}

void PictureGroup::setPreviewShown(bool shown)
{
    if (!shown) {
        if (m_previewOn)
            m_previewOn->hide();
        m_previewOn = nullptr;
        return;
    }
    // The context may have no panel; then nothing is shown and m_previewOn stays null.
    LargePhotoPanel* panel = m_ctx.largePhoto;
    if (!panel)
        return;
    const QImage& image = m_picture->previewImage();
    // A picture that could not be decoded previews as the no-image picture sized to the panel's
    // area.
    panel->setPicture(image.isNull() ? noImagePicture(panel->pictureArea()) : image);
    panel->raise();
    panel->show();
    // m_previewOn is a QPointer, so it turns null if the panel is destroyed.
    m_previewOn = panel;
}

bool PictureGroup::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_picture) {
        if (e->type() == QEvent::Enter)
            setPreviewShown(true);
        else if (e->type() == QEvent::Leave || e->type() == QEvent::Hide)
            setPreviewShown(false);
    }
    // The event is always passed on, so the box still receives it.
    return QWidget::eventFilter(watched, e);
}

} // namespace dz::ui
