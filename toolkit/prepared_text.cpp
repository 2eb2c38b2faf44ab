#include "toolkit/prepared_text.h"

#include "fonts/engine_cache.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QStyle>
#include <QThread>

#include <QtGui/private/qfont_p.h>
#include <QtGui/private/qfontengine_p.h>

#include <cmath>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <list>
#include <mutex>
#include <vector>

namespace toolkit {

bool TextLook::operator==(const TextLook &other) const
{
    return font == other.font && text == other.text && alignment == other.alignment && foreground == other.foreground &&
           background == other.background && pixelRatio == other.pixelRatio && dpiX == other.dpiX && dpiY == other.dpiY;
}

size_t qHash(const TextLook &look, size_t seed)
{
    return qHashMulti(seed, look.font, look.text, look.alignment, look.foreground, look.background, look.pixelRatio,
                      look.dpiX, look.dpiY);
}

namespace {

// A picture larger than this is not kept (a line of text at hundreds of
// points can be tens of thousands of pixels long): the label draws it
// itself, only the part that is shown.
constexpr qint64 MostPicturePixels = 4 * 1024 * 1024;

// What is kept at most while the window is in use: some screens of
// specimens at the smallest sizes, a few at the largest.
constexpr qint64 MostKeptBytes = 64 * 1024 * 1024;
constexpr int MostKeptTexts = 16384;

// Each worker thread keeps the engines of the fonts it drew last, so that
// the next text in the same font (a keystroke, a step of the size) finds
// its engine ready; when it has drawn this many other fonts it lets go of
// them all, so that a layout of thousands of fonts holds few at a time.
constexpr int FontsKeptPerWorker = 48;

// At most this many worker threads. Qt makes every engine under one lock
// of its font database, which is most of the work for a font not drawn
// before (more threads made a layout of every family no faster); the
// others overlap the shaping and drawing, and each holds fonts of its own.
constexpr int MostWorkers = 4;

// So many texts in a row without a picture, since their engines draw onto
// a window otherwise, and the rest are not prepared.
constexpr int DrawnOtherwiseInARow = 16;

// Once the window rests, a worker that holds more fonts than this lets go
// of them: the screens of fonts a layout went through.
constexpr int FewFontsKept = 16;

// The scripts of the text as Qt asks the font for them: Latin and the
// scripts shared by all (spaces, digits, punctuation) as one.
QSet<int> scriptsOf(const QString &text)
{
    QSet<int> scripts{QChar::Script_Common};
    for (const char32_t c : text.toUcs4()) {
        const int script = QChar::script(c);
        scripts.insert(script <= QChar::Script_Latin ? int(QChar::Script_Common) : script);
    }
    return scripts;
}

// Whether Qt draws the text in the font onto a picture with the very
// pixels it draws onto a window: it draws onto pictures with greyscale
// antialiasing, onto windows with what each engine was set up for.
bool drawsAsOnAWindow(const QFont &font, const QString &text)
{
    const QFontPrivate *d = QFontPrivate::get(font);
    for (const int script : scriptsOf(text)) {
        const QFontEngine *engine = d->engineForScript(script);
        if (!engine || engine->glyphFormat != QFontEngine::Format_A8)
            return false;
    }
    return true;
}

// On a worker thread, with a font that nothing else uses.
PreparedText prepare(const QFont &font, const TextLook &look)
{
    PreparedText prepared;
    const Qt::LayoutDirection direction = look.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int alignment = QStyle::visualAlignment(direction, Qt::Alignment(look.alignment));
    // As QLabel measures plain text for its size hint.
    const QFontMetrics metrics(font);
    prepared.extent =
        metrics.boundingRect(QRect(0, 0, 2000, 2000), alignment & ~(Qt::AlignVCenter | Qt::AlignHCenter), look.text)
            .size();

    const QSize pixels = prepared.extent * look.pixelRatio;
    if (pixels.isEmpty() || qint64(pixels.width()) * pixels.height() > MostPicturePixels ||
        look.pixelRatio != std::floor(look.pixelRatio) || qAlpha(look.background) != 255)
        return prepared;
    if (!drawsAsOnAWindow(font, look.text)) {
        prepared.drawnOtherwise = true;
        return prepared;
    }
    QImage picture(pixels, QImage::Format_RGB32);
    picture.setDevicePixelRatio(look.pixelRatio);
    // A painter sets the font for its device's resolution.
    picture.setDotsPerMeterX(qRound(look.dpiX / 0.0254));
    picture.setDotsPerMeterY(qRound(look.dpiY / 0.0254));
    picture.fill(look.background);
    {
        // As QLabel paints plain text through QStyle::drawItemText.
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(QColor::fromRgba(look.foreground));
        const int directionFlag = direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft;
        painter.drawText(QRect(QPoint(0, 0), prepared.extent), alignment | directionFlag, look.text);
    }
    prepared.picture = std::move(picture);
    return prepared;
}

using Prepared = std::shared_ptr<const PreparedText>;

// A thread that draws the texts of its share of the families, in turn.
class Worker {
public:
    Worker()
        : m_thread(QThread::create([this] { run(); }))
    {
        m_thread->setObjectName(QStringLiteral("Text drawer"));
        m_thread->start();
    }

    ~Worker()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread->wait();
    }

    void post(std::function<void()> job)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

private:
    void run()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                if (m_stopping)
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::unique_ptr<QThread> m_thread;
};

// On a worker thread: the fonts it has drawn since it last let go of them.
thread_local QSet<QString> fontsDrawn;

// On a worker thread, between texts: no font of its own is in use. Says
// how many fonts it let go of.
int letGoOfFontsBeyond(qsizetype kept)
{
    const qsizetype drawn = fontsDrawn.size();
    if (drawn <= kept)
        return 0;
    fontsDrawn.clear();
    QFontCache::instance()->clear();
    return static_cast<int>(drawn);
}

class PreparedTexts {
public:
    PreparedTexts()
    {
        const int count = std::clamp(QThread::idealThreadCount(), 1, MostWorkers);
        for (int i = 0; i < count; ++i)
            m_workers.push_back(std::make_unique<Worker>());
    }

    void prepare(const TextLook &look)
    {
        if (m_entries.contains(look))
            return;
        forgetBeyond(MostKeptBytes, MostKeptTexts - 1);
        // The worker's font shares nothing with the interface thread's.
        TextLook job = look;
        job.font = fonts::unsharedCopy(look.font);
        auto task = std::make_shared<std::packaged_task<Prepared()>>([job] {
            fontsDrawn.insert(job.font.family());
            return std::make_shared<const PreparedText>(toolkit::prepare(job.font, job));
        });
        m_lru.push_front(look);
        m_entries.insert(look, Entry{task->get_future().share(), m_lru.begin(), -1});
        // A family is always drawn by the same thread.
        m_workers[qHash(look.font.family()) % m_workers.size()]->post([task]() mutable {
            (*task)();
            task.reset();
            letGoOfFontsBeyond(FontsKeptPerWorker);
        });
    }

    // Null when it was never prepared, unless `preparing`.
    Prepared find(const TextLook &look, bool preparing)
    {
        auto found = m_entries.find(look);
        if (found == m_entries.end()) {
            if (!preparing)
                return nullptr;
            prepare(look);
            found = m_entries.find(look);
        }
        m_lru.splice(m_lru.begin(), m_lru, found->where);
        try {
            const Prepared prepared = found->future.get();
            count(*found);
            if (prepared->drawnOtherwise)
                ++m_drawnOtherwise;
            else if (!prepared->picture.isNull())
                m_drawnOtherwise = 0;
            return prepared;
        } catch (...) {
            // The label measures and draws it itself, at its event boundary.
            forget(found);
            return nullptr;
        }
    }

    void forgetBeyond(qint64 bytes, int texts)
    {
        // The least recently found first; one still under way is waited
        // for when it is found, so it stays.
        auto last = m_lru.end();
        while ((m_bytes > bytes || static_cast<int>(m_entries.size()) > texts) && last != m_lru.begin()) {
            --last;
            auto entry = m_entries.find(*last);
            if (entry->future.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                continue;
            count(*entry);
            ++last;
            forget(entry);
        }
    }

    // Each worker lets go of the fonts it holds, if it holds more than a
    // few. Says how many they let go of, once they have.
    int letGoOfFonts()
    {
        std::vector<std::future<int>> letGo;
        for (const auto &worker : m_workers) {
            auto task = std::make_shared<std::packaged_task<int()>>([] { return letGoOfFontsBeyond(FewFontsKept); });
            letGo.push_back(task->get_future());
            worker->post([task] { (*task)(); });
        }
        int fonts = 0;
        for (auto &count : letGo)
            fonts += count.get();
        return fonts;
    }

    bool worthPreparing() const { return m_drawnOtherwise < DrawnOtherwiseInARow; }

    PreparedTextHeld held() const { return {static_cast<int>(m_entries.size()), m_bytes}; }

private:
    struct Entry {
        std::shared_future<Prepared> future;
        std::list<TextLook>::iterator where;
        // Those of its picture, once it is ready; -1 until then.
        qint64 bytes;
    };

    void count(Entry &entry)
    {
        if (entry.bytes >= 0)
            return;
        try {
            entry.bytes = entry.future.get()->picture.sizeInBytes();
        } catch (...) {
            entry.bytes = 0;
        }
        m_bytes += entry.bytes;
    }

    void forget(QHash<TextLook, Entry>::iterator entry)
    {
        m_bytes -= std::max<qint64>(entry->bytes, 0);
        m_lru.erase(entry->where);
        m_entries.erase(entry);
    }

    std::vector<std::unique_ptr<Worker>> m_workers;
    // The most recently found first.
    std::list<TextLook> m_lru;
    QHash<TextLook, Entry> m_entries;
    qint64 m_bytes = 0;
    int m_drawnOtherwise = 0;
};

PreparedTexts *theTexts = nullptr;

PreparedTexts &preparedTexts()
{
    if (!theTexts) {
        theTexts = new PreparedTexts;
        // The workers' fonts must go before the application's font
        // database does.
        qAddPostRoutine([] {
            delete theTexts;
            theTexts = nullptr;
        });
    }
    return *theTexts;
}

} // namespace

bool preparingText()
{
    return !theTexts || theTexts->worthPreparing();
}

void prepareText(const QList<TextLook> &looks)
{
    for (const TextLook &look : looks)
        preparedTexts().prepare(look);
}

std::shared_ptr<const PreparedText> preparedText(const TextLook &look)
{
    return preparedTexts().find(look, true);
}

std::shared_ptr<const PreparedText> findPreparedText(const TextLook &look)
{
    return theTexts ? theTexts->find(look, false) : nullptr;
}

void forgetPreparedTextBeyond(qint64 bytes, int texts)
{
    preparedTexts().forgetBeyond(bytes, texts);
}

int letGoOfPreparingFonts()
{
    return theTexts ? theTexts->letGoOfFonts() : 0;
}

PreparedTextHeld preparedTextHeld()
{
    return theTexts ? theTexts->held() : PreparedTextHeld{};
}

} // namespace toolkit
