#pragma once

#include "ui/context.h"
#include "ui/recordpicture.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace dz::ui {

class LargePhotoPanel;

// Writes a picture's bytes for one record.
using PictureStore = std::function<db::Result(db::Database& db, const QByteArray& bytes, const QVariant& key)>;

// A store that updates the record's row when `existsSql` (:Id) finds one and inserts one otherwise
// (`updateSql` and `insertSql` with :BlobValue and :Id), in one transaction.
PictureStore updateOrInsert(const QString& existsSql, const QString& updateSql, const QString& insertSql);

// What one picture group is: widget names, how its column is read, written and decoded, and its box.
struct PictureSpec {
    QString image, load, save, remove; // objectNames; an empty button name = that button is not made
    PictureDecoder decoder = &decodeJpeg;
    QString filter;                   // open-dialog filter, e.g. "JPG Image (*.jpg)"
    QString readSql;                  // the picture as the first column of the row with :Id
    QString storeSql;                 // :BlobValue, :Id
    PictureStore store;               // used instead of storeSql when set
    QString removeSql;                // :Id
    QSize size{160, 160};             // the box, fixed; pictures are decoded to fit it
    bool preview = false;             // enlarged on the main window's large-photo panel while hovered
    bool clearPendingOnStore = false; // the chosen file is forgotten once stored
    bool confirmRemove = true;        // Delete asks first
    bool quietWithoutFile = false;    // Save with no file chosen does nothing (no message)
    // The question asked before storing a file chosen under another record (%1 the record shown now,
    // %2 the one it was chosen under, each as the label given to setRecord); empty: the usual question.
    QString otherRecordSr, otherRecordEn;
};

// A chosen picture file not yet stored, and the record it was chosen under.
struct PendingPicture {
    QString path;
    QVariant key;
    QString label;
    bool isEmpty() const { return path.isEmpty(); }
};

// The picture of the current record with its Load, Save and Delete buttons (captions are the screen's).
// A chosen file is stored only by store(), and only on the record it was chosen under unless the user
// agrees to store it on the record shown now.
class PictureGroup : public QWidget {
    Q_OBJECT
public:
    PictureGroup(Context& ctx, PictureSpec spec, QWidget* parent = nullptr);
    ~PictureGroup() override;

    // Reads and shows the record's picture. A null key means no record: the no-image picture, and the
    // buttons disabled. Returns the read's result (a failure shows the no-image picture).
    db::Result setRecord(const QVariant& key, const QString& label = {});
    const QVariant& key() const { return m_key; }
    bool hasRecord() const;

    // Open-file dialog; the chosen file becomes the pending file of the current record and is shown.
    // A file that cannot be stored is reported at once (it stays pending, as chosen).
    bool load();
    void setPendingFile(const QString& path);
    // Stores the pending file on the current record. Messages: no record, no file, a file chosen under another
    // record (Yes/No; No stores nothing and keeps the file), a file too large for the server or not a picture,
    // the database's text. Shows the stored picture afterwards.
    bool store();
    // Deletes the current record's picture after asking.
    bool remove();

    const PendingPicture& pending() const { return *m_pending; }
    bool hasPending() const { return !m_pending->isEmpty(); }
    void clearPending();
    // Both groups use one pending file from now on (one picture shown on two screens).
    void sharePendingWith(PictureGroup& other);

    // View-only access: the buttons stay disabled.
    void setReadOnly(bool readOnly);
    // The largest packet the server accepts; 0 (the default) reads it from the server.
    void setPacketLimit(qint64 bytes) { m_packetLimit = bytes; }

    RecordPicture* picture() const { return m_picture; }
    // The record's stored picture could not be decoded (the no-image picture and a note show).
    bool storedUnreadable() const;
    QPushButton* loadButton() const { return m_load; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* removeButton() const { return m_remove; }
    const PictureSpec& spec() const { return m_spec; }

signals:
    void stored(const QVariant& key);
    void removed(const QVariant& key);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QPushButton* makeButton(const QString& name);
    // Whether a picture may be written for the shown record; says why not.
    bool writable();
    void updateButtons();
    void setPreviewShown(bool shown);
    void pictureChanged();
    QString recordText(const QVariant& key, const QString& label) const;
    void reread();

    Context& m_ctx;
    PictureSpec m_spec;
    RecordPicture* m_picture;
    QLabel* m_note; // shown while a stored picture cannot be decoded
    QPushButton* m_load = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_remove = nullptr;
    QVariant m_key;
    QString m_label;
    std::shared_ptr<PendingPicture> m_pending;
    bool m_readOnly = false;
    qint64 m_packetLimit = 0;
    QPointer<LargePhotoPanel> m_previewOn;
};

} // namespace dz::ui
