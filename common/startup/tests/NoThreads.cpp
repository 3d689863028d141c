// SPDX-License-Identifier: MIT
// Preloaded into a program: no std::thread can be made, as when a process has used up what its
// limits allow (this works for root as well, where RLIMIT_NPROC does not bind). The threads of
// the program's own code are std::threads; the ones Qt makes for itself still start, since Qt's
// painting waits for the threads of its own pool forever when none of them could start.
#include <cerrno>
#include <cstring>

#include <dlfcn.h>
#include <pthread.h>

extern "C" int pthread_create(pthread_t* Thread, const pthread_attr_t* Attributes,
                              void* (*Routine)(void*), void* Argument) {
    using TCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const auto Real = reinterpret_cast<TCreate>(dlsym(RTLD_NEXT, "pthread_create"));
    Dl_info Where{};
    if (dladdr(reinterpret_cast<void*>(Routine), &Where) != 0 && Where.dli_fname != nullptr &&
        std::strstr(Where.dli_fname, "libstdc++") != nullptr)
        return EAGAIN;
    return Real(Thread, Attributes, Routine, Argument);
}
