// The host stand-in's command arrays, as the controller reads them: the
// preview flag, the voucher key as an array, the picture kind, the path and
// the resolution.
#include <gtest/gtest.h>

#include "peers/host/command_params.h"
#include "platform/rtl/codepage.h"

namespace {

TEST(HostCommandParams, OneVoucherByKey) {
  Variant p = HostCommandParams({"true", "[C401,20240301001]"});
  ASSERT_EQ(p.LowBound(), 0);
  ASSERT_EQ(p.HighBound(), 1);
  EXPECT_TRUE(p[0].AsBoolean());
  ASSERT_TRUE(p[1].IsArray());
  EXPECT_EQ(p[1].LowBound(), 0);
  EXPECT_EQ(p[1].HighBound(), 1);
  EXPECT_EQ(p[1][0].AsString(), "C401");
  EXPECT_EQ(p[1][1].AsString(), "20240301001");
  EXPECT_FALSE(HostCommandParams({"FALSE"})[0].AsBoolean());
  EXPECT_FALSE(HostCommandParams({"0"})[0].AsBoolean());
}

TEST(HostCommandParams, PagePicturesOfOneVoucher) {
  Variant p = HostCommandParams({"[C401,]", "3", "/tmp/pages/v", "150", "extra"});
  EXPECT_EQ(p[0].HighBound(), 1);
  EXPECT_EQ(p[0][1].AsString(), "");  // an empty voucher number
  EXPECT_EQ(p[1].AsInteger(), 3);
  EXPECT_EQ(p[2].AsString(), "/tmp/pages/v");
  EXPECT_EQ(p[3].AsInteger(), 150);
  EXPECT_EQ(p[4].AsString(), "extra");
  // Texts are in the system code page; an empty array item list is one empty text.
  EXPECT_EQ(HostCommandParams({"[资产]"})[0][0].AsString(), GB("资产"));
  EXPECT_EQ(HostCommandParams({"[]"})[0].HighBound(), 0);
  EXPECT_EQ(HostCommandParams({}).HighBound(), -1);
}

}  // namespace
