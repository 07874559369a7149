#pragma once

#include <Zs/Object.h>
#include <Zs/Property.h>
#include <Zs/Strict.h>

#include <deque>
#include <functional>
#include <mutex>

namespace Zs {

/// Work put off until the UI thread is idle.
class Task : public Object {
    ZS_INTERFACE(Zs::Task, Object)

    virtual bool onExecute() = 0;

private:
    Tally tally{"task"};
};

/// The UI thread's queue: first in, first out. Any thread may add; tasks run outside the lock.
class Tasks {
public:
    void add(std::unique_ptr<Task> task);
    /// Deletes the task without running it. One that is not queued is left alone.
    void remove(const Task* task);
    void removeIf(const std::function<bool(const Task&)>& unwanted);
    /// Runs what is queued now; what those tasks add waits for the next call. False when there was nothing.
    bool executeAll();
    bool empty() const;

private:
    std::vector<PassiveRef<Task>> queued() const;
    std::unique_ptr<Task> take(const Task* task);

    mutable std::mutex mutex;
    std::deque<std::unique_ptr<Task>> queue;
};

class Application {
public:
    static Application* get();

    Tasks& tasks() { return taskQueue; }

    Property<bool> online{true};

private:
    Tasks taskQueue;
};

struct GeneralOptionGroup {
    static GeneralOptionGroup* get();

    Property<bool> showMissingRuleMessage{true};
};

/// The application log. Any thread may write.
class AppLog {
public:
    enum class Level { Error = 1, Warning = 2, Info = 3 };

    struct Line {
        Level level;
        std::string text;
    };

    void log(Level level, std::string text);
    std::vector<Line> lines() const;

private:
    mutable std::mutex mutex;
    std::vector<Line> written;
};

class AppLogMgr {
public:
    static AppLogMgr* get();

    AppLog& appLog() { return log; }

private:
    AppLog log;
};

namespace Test {

struct TestMgr {
    static TestMgr* get();

    /// Prompts are skipped.
    Property<bool> inTestingContext;
    /// Worker threads are waited for.
    Property<bool> testing;
};

} // namespace Test

} // namespace Zs
