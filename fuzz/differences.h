#pragma once

// Finding the bytes two images of one size differ in, quickly: whole blocks are compared with
// memcmp first, since a loop over every byte is slow under the fuzzers' instrumentation.

#include <QByteArray>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace reshaper::fuzzing {

/** Calls \a visit with each offset at which \a before and \a after differ (sizes must agree). */
template <typename Visit>
void ForEachDifference(const QByteArray &before, const QByteArray &after, Visit visit)
{
    if (before.size() != after.size())
        std::abort();
    constexpr qsizetype kBlock = 512;
    for (qsizetype from = 0; from < before.size(); from += kBlock) {
        const qsizetype length = std::min(kBlock, before.size() - from);
        if (std::memcmp(before.constData() + from, after.constData() + from, std::size_t(length)) ==
            0)
            continue;
        for (qsizetype i = from; i < from + length; ++i)
            if (before[i] != after[i])
                visit(qint64(i));
    }
}

}  // namespace reshaper::fuzzing
