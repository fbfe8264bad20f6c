/*
 * Reads the administrator's file strictly, throwing at an unknown member or a malformed list, and
 * the user's file leniently, falling back to no values and a notice. A save runs inside a
 * Transaction, which takes a lock, reads the file afresh and, once the changes are applied,
 * replaces it. The last sound content stays in memory, so that a file damaged later can be rebuilt
 * from it. Damage has its own exception type because only a file that was read and found malformed
 * may be set aside; other errors leave it where it is.
 */
#include <host/settings/ZYBSettingFiles.h>

#include <host/system/ZYBLog.h>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>

#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr auto longestLockWait = 3s;
constexpr auto lockRetryInterval = 2ms;
// Only the empty lock of a killed process ages out: a living holder also has the system's lock on it.
constexpr auto abandonedLockAge = 1s;
constexpr int longestLinkChain = 40; // the system gives up there too

/// The file could be read, but it is not a JSON object.
struct Damaged : ZYBSettingError {
    using ZYBSettingError::ZYBSettingError;
};

QString Name(fs::path const& path)
{
    return QFile::decodeName(path.c_str());
}

std::string Describe(fs::path const& path, QString const& problem)
{
    return path.string() + ": " + problem.toStdString();
}

QByteArray ReadBytes(fs::path const& path)
{
    // A missing file passes this test and fails at open below, so ReadBytesOr looks first where
    // absence is allowed.
    if (QFileInfo const info(Name(path)); info.exists() && !info.isFile()) // a pipe would never answer
        throw ZYBSettingError(Describe(path, "it is not a regular file"));
    QFile file(Name(path));
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Asked after reading as well as opening, so that a read that breaks off does not pass for a
    // short file.
    if (file.error() != QFileDevice::NoError)
        throw ZYBSettingError(Describe(path, file.errorString()));
    return bytes;
}

QByteArray ReadBytesOr(fs::path const& path, QByteArray const& ifMissing = "{}")
{
    std::error_code error;
    // Only a certain not_found counts as missing, which includes a broken link. A file in a closed
    // folder gives another type and goes on to ReadBytes, which throws instead of taking it for
    // empty.
    return fs::status(path, error).type() == fs::file_type::not_found ? ifMissing : ReadBytes(path);
}

/// Where the path leads when it is a symbolic link, whether or not a file is there.
fs::path FollowLinks(fs::path path)
{
    std::error_code error;
    // Each round follows one link. A relative target counts from the link's own folder: /a/x
    // pointing to ../b/y gives /a/../b/y. An absolute target replaces the left side of the slash
    // operator altogether.
    for (int links = 0; links < longestLinkChain && fs::is_symlink(path, error); ++links)
        path = fs::canonical(path.parent_path(), error) / fs::read_symlink(path, error);
    return path;
}

QJsonObject Parse(fs::path const& path, QByteArray const& bytes)
{
    QJsonParseError error{};
    QJsonDocument const document = QJsonDocument::fromJson(bytes, &error);
    if (document.isObject())
        return document.object();
    // Line and column count from 1. If the five bytes before the error are "ab", a line break and
    // "cd", the line is 1 + 1 = 2 and the column 5 - 2 = 3. Without a line break lastIndexOf gives
    // -1, so offset 0 is column 1.
    QByteArray const before = bytes.left(error.offset);
    throw Damaged(Describe(path, QString("%1 at line %2, column %3 (offset %4)")
                                     .arg(document.isNull() ? error.errorString() : "not a JSON object")
                                     .arg(before.count('\n') + 1)
                                     .arg(before.size() - before.lastIndexOf('\n'))
                                     .arg(before.size())));
}

ZYBSettingValues ToValues(QJsonObject const& object)
{
    ZYBSettingValues values;
    values.reserve(object.size());
    for (auto member = object.begin(); member != object.end(); ++member) {
        // A member such as true, null or a nested object keeps its key and stays monostate.
        ZYBSettingValue& value = values.emplace_back(member.key().toStdString(), std::monostate()).second;
        if (member->isDouble())
            value = member->toDouble();
        else if (member->isString())
            value = member->toString().toStdString();
    }
    return values;
}

QJsonValue ToJson(ZYBSettingValue const& value)
{
    // The value must be a number or a text; for monostate std::get throws std::bad_variant_access.
    if (auto const* text = std::get_if<std::string>(&value))
        return QString::fromStdString(*text);
    return std::get<double>(value);
}

} // namespace

ZYBPrescribedSettings ZYBPrescribedSettings::Read(fs::path const& file)
{
    QJsonObject const object = Parse(file, ReadBytes(file));
    // Refusing unknown members keeps a misspelt "locked" from silently dropping its locks.
    for (QString const& member : object.keys())
        if (member != "values" && member != "locked")
            throw ZYBSettingError(Describe(file, '"' + member + R"(" is neither "values" nor "locked")"));
    QJsonValue const values = object["values"];
    QJsonValue const locked = object["locked"];
    // Either member may be left out, and the conversions below then give an empty object or list.
    if (!values.isUndefined() && !values.isObject())
        throw ZYBSettingError(Describe(file, R"("values" is not an object)"));
    if (!locked.isUndefined() && !locked.isArray())
        throw ZYBSettingError(Describe(file, R"("locked" is not a list)"));

    ZYBPrescribedSettings settings{ToValues(values.toObject()), {}, file};
    for (auto const key : locked.toArray()) {
        if (!key.isString())
            throw ZYBSettingError(Describe(file, R"("locked" holds something that is not a key)"));
        settings.locked.push_back(key.toString().toStdString());
    }
    return settings;
}

/// Exclusive access to the file, for as long as it lives.
class ZYBUserSettingFile::Transaction
{
public:
    explicit Transaction(ZYBUserSettingFile& file) : _file(file), _path(file._path), _lock(Name(_path) + ".lock")
    {
        // The lock file lies next to the settings file, so the folder has to exist before the
        // first try.
        std::error_code error;
        fs::create_directories(_path.parent_path(), error);
        if (error)
            throw ZYBSettingError(Describe(_path.parent_path(), error.message().c_str()));

        // QLockFile's own wait backs off so steeply that one of several busy writers would starve.
        _lock.setStaleLockTime(abandonedLockAge);
        // tryLock(0) returns at once and the loop does the waiting, with a pause of 2 ms between
        // tries and an end after 3 s. An error other than a lock held elsewhere would not pass
        // with time, so it throws immediately.
        for (QDeadlineTimer const deadline(longestLockWait); !_lock.tryLock(0);) {
            if (_lock.error() != QLockFile::LockFailedError)
                throw ZYBSettingError(Describe(_path, "its folder cannot be written to"));
            if (deadline.hasExpired())
                throw ZYBSettingError(Describe(_path, "another program keeps it locked"));
            std::this_thread::sleep_for(lockRetryInterval);
        }
    }

    /// A damaged file is set aside, and what it held when it was last sound takes its place.
    QJsonObject Read()
    {
        // After a file was set aside, finding none means that the rebuild is still due, and the
        // last sound content stands in. Otherwise a missing file simply holds nothing.
        QByteArray const lastSound = QByteArray::fromStdString(_file._lastContent);
        try {
            return Parse(_path, ReadBytesOr(_path, _file._awaitsRebuild ? lastSound : "{}"));
        } catch (Damaged const& damage) {
            _file.Notify(std::string(damage.what()) + ". The file was set aside as " + SetAside().string() + ".");
            // Set only once the file has really been moved, since SetAside throws otherwise. If
            // the save then fails before Write is done, the next Read still starts from the last
            // sound content.
            _file._awaitsRebuild = true;
            return Parse(_path, lastSound);
        }
    }

    void Write(QJsonObject const& object)
    {
        QByteArray const bytes = QJsonDocument(object).toJson();
        // Writing to the target of a link keeps the link itself in place, even when the target
        // does not exist yet.
        QSaveFile output(Name(FollowLinks(_path)));
        // commit() alone overlooks a failed flush, and would put a truncated file in place on a full disk.
        if (!output.open(QIODevice::WriteOnly) || output.write(bytes) != bytes.size() || !output.flush() ||
            !output.commit())
            throw ZYBSettingError(Describe(_path, output.errorString()));
        // Reached only after the commit, so a failed save changes neither the remembered content
        // nor a pending rebuild.
        _file._lastContent = bytes.toStdString();
        _file._awaitsRebuild = false;
    }

private:
    fs::path SetAside()
    {
        fs::path const damaged = FollowLinks(_path); // a link stays, and will lead to the new file
        std::string const stem =
            damaged.string() + QDateTime::currentDateTime().toString("'.damaged-'yyyyMMdd-HHmmss").toStdString();
        std::error_code error;
        fs::path aside = stem;
        // Files set aside within the same second get the endings -2, -3 and so on, because rename
        // would replace an existing file.
        for (int number = 2; fs::exists(aside, error); ++number)
            aside = stem + "-" + std::to_string(number);
        fs::rename(damaged, aside, error);
        if (error)
            throw ZYBSettingError(Describe(_path, "it is damaged and cannot be set aside"));
        return aside;
    }

    ZYBUserSettingFile& _file;
    // Must stay declared before _lock, whose initializer builds the lock's name from it.
    fs::path const& _path;
    QLockFile _lock;
};

ZYBSettingValues ZYBUserSettingFile::Load()
{
    // The first attempt needs no lock, because saves replace the file as a whole. The outer
    // handler also catches what the Transaction throws, such as a lock that stays taken, so
    // loading ends in a notice and no values.
    try {
        try {
            QByteArray const bytes = ReadBytesOr(_path);
            ZYBSettingValues values = ToValues(Parse(_path, bytes));
            _lastContent = bytes.toStdString();
            return values;
        } catch (Damaged const&) {
            // Look again under the lock: another process may just have put a sound file there.
            return ToValues(Transaction(*this).Read());
        }
    } catch (ZYBSettingError const& error) {
        Notify(std::string(error.what()) + ". Your settings could not be read.");
        return {};
    }
}

ZYBSettingValues ZYBUserSettingFile::Save(std::vector<Change> const& changes)
{
    Transaction transaction(*this);
    // Reading again under the lock preserves what other processes saved since the load: if one
    // added b meanwhile, a change to a leaves b in place.
    QJsonObject object = transaction.Read();
    // Changes apply in order, so a later one for the same key normally wins. With x = 5 in the
    // file, a change to 1 gives 1, but with onlyIfAbsent the 5 stays.
    for (Change const& change : changes) {
        QString const key = QString::fromStdString(change.key);
        if (!change.value)
            object.remove(key);
        else if (!change.onlyIfAbsent || !object.contains(key))
            object.insert(key, ToJson(*change.value));
    }
    transaction.Write(object);
    return ToValues(object);
}

void ZYBUserSettingFile::Notify(std::string const& notice)
{
    _notices.push_back(notice);
    ZYBErrorLog((notice + "\n").c_str());
}
