/*
 * Checks the reading side of a message channel: a sink sends, and fetch with the sink's id answers
 * with the pending messages as one array or waits for the next one. A null answer marks the end of
 * the channel. Each fetch gets its own ReplyProbe, so the answers can be told apart.
 */
#include <gtest/gtest.h>

#include "fake_app.hpp"
#include "platform/ipc/channel_hub.hpp"

namespace tavlo::ipc {
namespace {

using testing::ReplyProbe;

TEST(ChannelHub, PullsPendingMessagesWaitsWhenEmptyAndEndsWithNull) {
  auto hub = std::make_shared<LocalChannelHub>();
  auto sink = hub->open();
  sink->send({{"kind", "create"}});
  sink->send({{"kind", "remove"}});

  ReplyProbe batch;
  hub->fetch(sink->id(), batch.responder());
  EXPECT_EQ(batch.wait(), Json({{"ok", {{{"kind", "create"}}, {{"kind", "remove"}}}}}));

  ReplyProbe parked;
  hub->fetch(sink->id(), parked.responder());
  // Nothing is pending, so this fetch stays unanswered until the send below completes it.
  EXPECT_EQ(parked.count.load(), 0);
  sink->send(1);
  EXPECT_EQ(parked.wait(), Json({{"ok", {1}}}));

  ReplyProbe closing;
  hub->fetch(sink->id(), closing.responder());
  sink->close();
  EXPECT_EQ(closing.wait(), Json({{"ok", nullptr}}));

  // Fetching again after the end gives null once more instead of waiting for ever.
  ReplyProbe forgotten;
  hub->fetch(sink->id(), forgotten.responder());
  EXPECT_EQ(forgotten.wait(), Json({{"ok", nullptr}}));
}

TEST(ChannelHub, MessagesSentBeforeCloseAreDeliveredFirst) {
  auto hub = std::make_shared<LocalChannelHub>();
  auto sink = hub->open();
  sink->send("last");
  sink->close();
  ReplyProbe first, second;
  hub->fetch(sink->id(), first.responder());
  hub->fetch(sink->id(), second.responder());
  EXPECT_EQ(first.wait(), Json({{"ok", {"last"}}}));
  EXPECT_EQ(second.wait(), Json({{"ok", nullptr}}));
}

TEST(ChannelHub, ASecondPullReleasesTheWaitingOne) {
  auto hub = std::make_shared<LocalChannelHub>();
  auto sink = hub->open();
  ReplyProbe older, newer;
  hub->fetch(sink->id(), older.responder());
  hub->fetch(sink->id(), newer.responder());
  // The older fetch gets an empty array, since null would tell its reader that the channel had
  // ended.
  EXPECT_EQ(older.wait(), Json({{"ok", Json::array()}}));
  sink.reset();  // dropping the last handle closes the channel
  EXPECT_EQ(newer.wait(), Json({{"ok", nullptr}}));
}

}  // namespace
}  // namespace tavlo::ipc
