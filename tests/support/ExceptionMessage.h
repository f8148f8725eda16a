#pragma once

#include "RunTask.h"
#include "kelu_api/Exception.h"

#include <QString>
#include <gtest/gtest.h>

namespace kelu::test {

// The message of the kelu::Exception a failed call raised (checking its "Exception: " text
// form); fails the test for any other outcome.
template<class T>
QString exceptionMessage(const Outcome<T>& outcome) {
    if (!outcome.error) {
        ADD_FAILURE() << "the call succeeded";
        return {};
    }
    try {
        std::rethrow_exception(outcome.error);
    } catch (const Exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Exception: " + e.message());
        return e.message();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "not an Exception: " << e.what();
    }
    return {};
}

} // namespace kelu::test
