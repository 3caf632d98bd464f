// TEMPORARY local hook: the suite's trace client (kalmerocommon/trace.h) is not in the
// repository yet. Until it is, the names under which the trace viewer would show this
// library are dropped here; dllmain.cpp switches to TraceClient as soon as it exists.
#pragma once

inline void SkevorTraceNames(const char* /*processName*/, const char* /*threadName*/) {}
