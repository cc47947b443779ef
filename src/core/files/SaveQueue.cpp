/*
 * Runs saves on one worker thread that the first Save starts. Save merges into a waiting job of
 * the same file or appends a new one. Run takes jobs from the front and writes each with the mutex
 * released. Flush and the destructor wait on the same condition variable.
 */
#include "core/files/SaveQueue.h"

SaveQueue::SaveQueue() = default;

SaveQueue::~SaveQueue()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Run returns only once m_waiting is empty, so jobs already waiting are still written
        // before the join.
        m_stopping = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void SaveQueue::Save(const std::optional<FilePath>& file, std::string bytes, Done done)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Job* waiting = nullptr;
        // A job that Run has already taken is no longer in m_waiting, so saving its file again
        // during that write queues a second write after it.
        for (Job& job : m_waiting)
            if (job.file == file)
                waiting = &job;
        if (!waiting)
        {
            m_waiting.push_back(Job{file, {}, {}});
            waiting = &m_waiting.back();
        }
        waiting->bytes = std::move(bytes);
        if (done)
            waiting->done.push_back(std::move(done));
        if (!m_thread.joinable())
            m_thread = std::thread([this] { Run(); });
    }
    m_changed.notify_all();
}

void SaveQueue::Flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waiting.empty() && !m_saving; });
}

void SaveQueue::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        m_changed.wait(lock, [this] { return !m_waiting.empty() || m_stopping; });
        if (m_waiting.empty())
            return;
        Job job = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_saving = true;
        lock.unlock();
        const SaveFailure failure = SaveFileSafely(job.file, job.bytes);
        for (const Done& done : job.done)
            done(failure);
        lock.lock();
        m_saving = false;
        m_changed.notify_all();
    }
}
