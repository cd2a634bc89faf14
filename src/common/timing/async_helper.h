#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "common/behaviours/manager.h"

namespace Corvane::Common {

/// Starts several routines at once and reports once for all of them. With nothing to start it never reports.
class AsyncHelper : public Manager<AsyncHelper> {
public:
    /// A routine that reports whether it succeeded.
    using AsyncFunction = std::function<Routine(std::function<void(bool)>)>;
    /// A routine that takes an argument and reports a result.
    template <class TArg, class TResult>
    using AsyncFunctionOf = std::function<Routine(std::function<void(TResult)>, TArg)>;
    template <class TResult>
    using ResultsCallback = std::function<void(const std::vector<TResult>&)>;

    /// Reports false at the first failure, or true when all have succeeded.
    static void Series(const std::vector<AsyncFunction>& functions, std::function<void(bool)> finishedCallback) {
        const auto waitingFor = std::make_shared<std::size_t>(functions.size());
        const auto report = [waitingFor, finishedCallback = std::move(finishedCallback)](bool success) {
            if (*waitingFor == 0) return;
            *waitingFor = success ? *waitingFor - 1 : 0;
            if (*waitingFor == 0) finishedCallback(success);
        };
        for (const AsyncFunction& function : functions) Run(function, report);
    }

    /// Reports the results in the order they arrive.
    template <class TArg, class TResult>
    static void Series(const std::vector<AsyncFunctionOf<TArg, TResult>>& functions,
                       ResultsCallback<TResult> finishedCallback) {
        const auto report = Collector(functions.size(), std::move(finishedCallback));
        for (const auto& function : functions) Run(function, report, TArg());
    }

    template <class TArg, class TResult>
    static void ForEach(const std::vector<TArg>& parameters, const AsyncFunctionOf<TArg, TResult>& function,
                        ResultsCallback<TResult> finishedCallback) {
        const auto report = Collector(parameters.size(), std::move(finishedCallback));
        for (const TArg& parameter : parameters) Run(function, report, parameter);
    }

private:
    template <class TResult>
    static auto Collector(std::size_t count, ResultsCallback<TResult> finishedCallback) {
        return [count, finishedCallback, results = std::make_shared<std::vector<TResult>>()](TResult result) {
            results->push_back(std::move(result));
            if (results->size() == count) finishedCallback(*results);
        };
    }

    template <class Function, class... Args>
    static void Run(const Function& function, const Args&... arguments) {
        if (AsyncHelper* helper = instance()) Routines::Start(*helper, Call(function, arguments...));
    }

    // Holds a copy of the function, whose captures its routine goes on using.
    template <class Function, class... Args>
    static Routine Call(Function function, Args... arguments) {
        co_await function(arguments...);
    }
};

}  // namespace Corvane::Common
