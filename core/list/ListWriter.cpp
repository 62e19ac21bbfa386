#include "list/ListWriter.h"

#include "io/AtomicFile.h"
#include "io/RegularFile.h"
#include "list/ListFormat.h"

namespace {

// A SUB byte within the last 128 bytes ends what a reader sees; an append goes right after that.
constexpr std::size_t kSubSearchWindow = 128;

void cutAtTrailingSub(std::string& bytes)
{
    const std::size_t from = bytes.size() > kSubSearchWindow ? bytes.size() - kSubSearchWindow : 0;
    const std::size_t sub = bytes.find(ListFormat::kSUB, from);
    if (sub != std::string::npos)
        bytes.resize(sub);
}

// A file from elsewhere may lack its last line end; the new record must start on a line of its own.
bool endsWithLineEnd(const std::string& bytes)
{
    return bytes.ends_with(ListFormat::kCR) || bytes.ends_with("\r\n");
}

} // namespace

ListWriter::~ListWriter()
{
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ListWriter::runInBackground(FailureHandler onFailure)
{
    if (thread_.joinable())
        return;
    onFailure_ = std::move(onFailure);
    thread_ = std::thread([this] { run(); });
}

IoResult ListWriter::queue(ListWrite write)
{
    if (!thread_.joinable())
        return perform(write);
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back({std::move(write), nullptr});
    }
    wake_.notify_all();
    return IoResult::success();
}

PendingWrite ListWriter::submit(ListWrite write)
{
    if (!thread_.joinable())
        return PendingWrite::finished(perform(write));
    const auto result = std::make_shared<std::promise<IoResult>>();
    PendingWrite pending(result->get_future().share());
    {
        const std::lock_guard lock(mutex_);
        queue_.push_back({std::move(write), result});
    }
    wake_.notify_all();
    return pending;
}

IoResult ListWriter::write(ListWrite write)
{
    return submit(std::move(write)).result();
}

void ListWriter::setWrittenHandler(WrittenHandler onWritten)
{
    const std::lock_guard lock(mutex_);
    onWritten_ = std::move(onWritten);
}

void ListWriter::waitUntilWritten()
{
    std::unique_lock lock(mutex_);
    drained_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void ListWriter::remember(const QString& path, const FileIdentity& identity)
{
    const std::lock_guard lock(mutex_);
    known_[path] = identity;
}

bool ListWriter::changedOutside(const QString& path) const
{
    const std::lock_guard lock(mutex_);
    if (busy_ || !queue_.empty())
        return false;
    const auto known = known_.find(path);
    return known != known_.end() && known->second != FileIdentity::ofPath(path);
}

void ListWriter::takeAsItIs(const QString& path)
{
    remember(path, FileIdentity::ofPath(path));
}

void ListWriter::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty())
            return;
        Pending pending = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        IoResult result = perform(pending.write);
        if (pending.result) {
            pending.result->set_value(std::move(result));
            lock.lock();
            if (onWritten_)
                onWritten_();
            lock.unlock();
        } else if (!result && onFailure_) {
            onFailure_(result.error);
        }
        lock.lock();
        busy_ = false;
        if (queue_.empty())
            drained_.notify_all();
    }
}

IoResult ListWriter::perform(const ListWrite& write)
{
    std::optional<FileIdentity> expected;
    if (write.target == ListWrite::Target::OwnFile) {
        const std::lock_guard lock(mutex_);
        if (const auto known = known_.find(write.path); known != known_.end())
            expected = known->second;
    }
    std::string appended;
    if (write.kind == ListWrite::Kind::Append) {
        // Room for the record and for a line end that a file from elsewhere may lack.
        const FileReading reading = readRegularFile(write.path, appended, write.bytes.size() + 2);
        if (!reading.ok()) {
            return IoResult::failure(writeFailureMessage(write.path, readFailureReason(reading)) +
                                     write.failureNote);
        }
        cutAtTrailingSub(appended);
        if (!appended.empty() && !endsWithLineEnd(appended))
            appended += "\r\n";
        appended += write.bytes;
    }
    AtomicFile file(write.path);
    IoResult result = file.open(expected);
    if (result)
        result = file.write(write.kind == ListWrite::Kind::Append ? appended : write.bytes);
    if (result)
        result = file.commit();
    if (!result) {
        result.error += write.failureNote;
        return result;
    }
    const std::lock_guard lock(mutex_);
    known_[write.path] = file.written();
    return result;
}
