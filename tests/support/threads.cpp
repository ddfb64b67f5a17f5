/*
 * Stands in for pthread_create and pthread_join so that a test can make one thread start fail and
 * count joins.
 */
#include "tests/support/threads.h"

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<bool> Refusing;
std::atomic<int> Joined;

} // namespace

void RefuseNextThread()
{
    Refusing = true;
}

int JoinedThreads()
{
    return Joined;
}

// These two stand in front of the C library's.

int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*routine)(void*),
                   void* arg) noexcept
{
    // RTLD_NEXT looks past this definition; a plain call would recurse.
    auto* next = reinterpret_cast<decltype(pthread_create)*>(dlsym(RTLD_NEXT, "pthread_create"));
    // The exchange clears the request as it reads it, so one request refuses one call even when
    // threads race.
    return Refusing.exchange(false) ? EAGAIN : next(thread, attr, routine, arg);
}

int pthread_join(pthread_t th, void** thread_return)
{
    auto* next = reinterpret_cast<decltype(pthread_join)*>(dlsym(RTLD_NEXT, "pthread_join"));
    const int result = next(th, thread_return);
    ++Joined;
    return result;
}
