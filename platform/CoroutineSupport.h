// The one place that knows where the coroutine library lives: g++ ships <coroutine>,
// while the libc++ of Debian's emscripten only has <experimental/coroutine>.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace farm::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace farm::coro
#else
#include <experimental/coroutine>
namespace farm::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace farm::coro
#endif
