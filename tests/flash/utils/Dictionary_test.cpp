/*
 * Checks how a dictionary holds its object keys: made with true it lets them die and drops their
 * entries, made without an argument it keeps them alive.
 */
#include "flash/utils/Dictionary.h"

#include <gtest/gtest.h>

using flash::utils::Dictionary;

TEST(Dictionary, weak_keys_are_not_kept_alive_and_are_gone_once_dead)
{
    auto dictionary = as3::make<Dictionary>(true);
    auto kept = as3::make<as3::Object>();
    auto dropped = as3::make<as3::Object>();
    std::weak_ptr<as3::Object> watch = dropped;
    dictionary->setItem(kept, 1);
    dictionary->setItem(dropped, 2);
    // The test's last strong reference goes here, so watch expires if the dictionary holds none.
    dropped.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(dictionary->keys(), (std::vector<as3::Ref<as3::Object>> { kept }));
    EXPECT_EQ(dictionary->getItem(kept), as3::Value(1));
}

TEST(Dictionary, strong_keys_stay_and_keys_are_told_apart_by_identity)
{
    auto dictionary = as3::make<Dictionary>();
    auto a = as3::make<as3::Object>();
    std::weak_ptr<as3::Object> watch = a;
    dictionary->setItem(a, "first");
    dictionary->setItem(a, "second");
    dictionary->setItem(as3::make<as3::Object>(), "other");
    a.reset();
    EXPECT_FALSE(watch.expired());
    // Three setItem calls leave two entries, because the second one with a replaces "first".
    EXPECT_EQ(dictionary->keys().size(), 2u);
    EXPECT_EQ(dictionary->getItem(watch.lock()), as3::Value("second"));
    EXPECT_TRUE(dictionary->getItem(as3::make<as3::Object>()).isUndefined());
}
