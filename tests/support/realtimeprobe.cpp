// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in front of the C library's allocator and locks, and of Qt's signal emission and
// contended mutex, to count what marked threads ask of them. Everything is forwarded to the
// real function; the counting itself neither allocates nor locks.
#include "tests/support/realtimeprobe.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOLVARIO_PROBE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOLVARIO_PROBE 0
#endif
#endif
#ifndef SOLVARIO_PROBE
// Reached with the macro still undefined when neither compiler's way of announcing the address
// sanitizer applied.
#define SOLVARIO_PROBE 1
#endif

#include <atomic>

namespace {

// Each thread has its own flag, so the wrappers can test it without synchronizing. The counters
// are shared by all marked threads and therefore atomic.
thread_local bool marked = false;
std::atomic<std::uint64_t> allocations{0}, locks{0}, emits{0};

} // namespace

namespace RealtimeProbe {

// Where this is false the wrappers are not compiled and the counts stay at zero, so a test has to
// ask before it takes zeros as a pass.
bool available()
{
    return SOLVARIO_PROBE;
}

// Marks do not nest: one unmark() ends the counting however often mark() was called.
void mark()
{
    marked = true;
}

void unmark()
{
    marked = false;
}

// Three separate loads, not one snapshot: read them once the marked threads are done if the
// numbers must belong together.
Counts counts()
{
    return {allocations.load(), locks.load(), emits.load()};
}

// Clears the totals and leaves the marks alone, so a marked thread goes on counting from zero.
void reset()
{
    allocations = 0;
    locks = 0;
    emits = 0;
}

} // namespace RealtimeProbe

#if SOLVARIO_PROBE

#include <QMetaObject>
#include <QMutex>
#include <cstdlib>
#include <dlfcn.h>
#include <pthread.h>
#include <semaphore.h>

extern "C" {
// glibc's own names for its allocator. They are linked directly rather than looked up, because
// dlsym may itself allocate and would come back into our malloc before the real one was known.
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *old, std::size_t size);
void __libc_free(void *block);
void *__libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {

// Relaxed order is enough: the counters are plain totals and no other data is published through
// them.
void countAllocation()
{
    if (marked)
        allocations.fetch_add(1, std::memory_order_relaxed);
}

void countLock()
{
    if (marked)
        locks.fetch_add(1, std::memory_order_relaxed);
}

// The next definition of a function after ours, found once before any thread is marked.
template <typename Function> Function next(const char *name)
{
    // Gives null for a name that is not found, so each name below must match its library's symbol
    // to the letter.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

using MutexLock = int (*)(pthread_mutex_t *);
using RwLock = int (*)(pthread_rwlock_t *);
using CondWait = int (*)(pthread_cond_t *, pthread_mutex_t *);
using CondTimedWait = int (*)(pthread_cond_t *, pthread_mutex_t *, const timespec *);
using SemWait = int (*)(sem_t *);
using Activate = void (*)(QObject *, const QMetaObject *, int, void **);
using ActivateByIndex = void (*)(QObject *, int, void **);
using ActivateByOffset = void (*)(QObject *, int, int, void **);
using LockInternal = void (*)(QBasicMutex *);
using LockInternalTimed = bool (*)(QBasicMutex *, int);

struct Next
{
    MutexLock mutexLock = next<MutexLock>("pthread_mutex_lock");
    MutexLock mutexTimedLock = next<MutexLock>("pthread_mutex_timedlock");
    RwLock readLock = next<RwLock>("pthread_rwlock_rdlock");
    RwLock writeLock = next<RwLock>("pthread_rwlock_wrlock");
    CondWait condWait = next<CondWait>("pthread_cond_wait");
    CondTimedWait condTimedWait = next<CondTimedWait>("pthread_cond_timedwait");
    SemWait semWait = next<SemWait>("sem_wait");
    // dlsym knows symbols, not C++ overloads, so the mangled names are spelled out. The endings
    // tell the three apart: PKS_iPPv takes the meta-object, an int and the arguments, iPPv one
    // int, iiPPv two.
    Activate activate = next<Activate>("_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    ActivateByIndex activateByIndex =
        next<ActivateByIndex>("_ZN11QMetaObject8activateEP7QObjectiPPv");
    ActivateByOffset activateByOffset =
        next<ActivateByOffset>("_ZN11QMetaObject8activateEP7QObjectiiPPv");
    LockInternal lockInternal = next<LockInternal>("_ZN11QBasicMutex12lockInternalEv");
    LockInternalTimed lockInternalTimed =
        next<LockInternalTimed>("_ZN11QBasicMutex12lockInternalEi");
};

// Built at the first call, so a lock taken by another static's constructor before `resolved` is
// set still finds the real functions.
const Next &real()
{
    static const Next found;
    return found;
}

// Found while the program starts, long before a thread is marked.
const bool resolved = (real(), true);

} // namespace

extern "C" {

void *malloc(std::size_t size) noexcept
{
    countAllocation();
    return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size) noexcept
{
    countAllocation();
    return __libc_calloc(count, size);
}

void *realloc(void *old, std::size_t size) noexcept
{
    countAllocation();
    return __libc_realloc(old, size);
}

// Frees share the counter with allocations: a marked thread that calls malloc and then free adds
// 2. Freeing null does no work and is not counted.
void free(void *block) noexcept
{
    if (block)
        countAllocation();
    __libc_free(block);
}

void *memalign(std::size_t alignment, std::size_t size) noexcept
{
    countAllocation();
    return __libc_memalign(alignment, size);
}

void *aligned_alloc(std::size_t alignment, std::size_t size) noexcept
{
    countAllocation();
    return __libc_memalign(alignment, size);
}

// Reports failure through its return value, unlike the other allocation calls, which return null.
int posix_memalign(void **block, std::size_t alignment, std::size_t size) noexcept
{
    countAllocation();
    *block = __libc_memalign(alignment, size);
    return *block ? 0 : 12; // ENOMEM
}

// Counts each call, even when the mutex is free and nothing has to wait.
int pthread_mutex_lock(pthread_mutex_t *mutex) noexcept
{
    countLock();
    return real().mutexLock(mutex);
}

int pthread_rwlock_rdlock(pthread_rwlock_t *lock) noexcept
{
    countLock();
    return real().readLock(lock);
}

int pthread_rwlock_wrlock(pthread_rwlock_t *lock) noexcept
{
    countLock();
    return real().writeLock(lock);
}

// Counted before the wait begins, so a thread still blocked here already shows in the counts.
int pthread_cond_wait(pthread_cond_t *condition, pthread_mutex_t *mutex)
{
    countLock();
    return real().condWait(condition, mutex);
}

int pthread_cond_timedwait(pthread_cond_t *condition, pthread_mutex_t *mutex, const timespec *until)
{
    countLock();
    return real().condTimedWait(condition, mutex, until);
}

// Counted even when the semaphore can be taken at once.
int sem_wait(sem_t *semaphore)
{
    countLock();
    return real().semWait(semaphore);
}

} // extern "C"

// Qt's own: every signal our code emits goes through one of these, and a QMutex that has to
// wait calls lockInternal.
void QMetaObject::activate(QObject *sender, const QMetaObject *meta, int index, void **argv)
{
    // Adds one for each call, however many slots are connected; what those slots allocate or lock
    // on this thread is counted as well.
    if (marked)
        emits.fetch_add(1, std::memory_order_relaxed);
    real().activate(sender, meta, index, argv);
}

void QMetaObject::activate(QObject *sender, int index, void **argv)
{
    if (marked)
        emits.fetch_add(1, std::memory_order_relaxed);
    real().activateByIndex(sender, index, argv);
}

void QMetaObject::activate(QObject *sender, int offset, int index, void **argv)
{
    if (marked)
        emits.fetch_add(1, std::memory_order_relaxed);
    real().activateByOffset(sender, offset, index, argv);
}

// An uncontended QMutex is taken inline without coming here, so unlike a pthread mutex it leaves
// no count.
void QBasicMutex::lockInternal() QT_MUTEX_LOCK_NOEXCEPT
{
    countLock();
    real().lockInternal(this);
}

// The attempt counts whether or not the lock is obtained in time; the caller gets the real
// function's answer.
bool QBasicMutex::lockInternal(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    countLock();
    return real().lockInternalTimed(this, timeout);
}

#endif
