#include "Support.h"

#include "VYRMsgCatalog.h"
#include "VYRRscCatalog.h"

namespace {

class Catalogs : public testing::Test {
protected:
    Catalogs()
    {
        setenv("VYRMsgCatalogPath", (scratch("first") + "::" + scratch("second")).c_str(), 1);
        setenv("LC_ALL", "fr_FR.UTF-8", 1);
    }

    static VYRUnicodeString title(const char* catalog)
    {
        return VYRMsgCatalog::BuildMessage(catalog, "A.Title", nullptr, 0, "default");
    }
};

} // namespace

TEST_F(Catalogs, EachDirectoryIsTriedWithTheLanguageFirstAndMissesAreRemembered)
{
    rig::writeFile("first/One.msg.json", R"({"A.Title": "plain"})");
    rig::writeFile("first/French/One.msg.json", "// a comment\n{\"A.Title\": \"français\"}");
    rig::writeFile("first/Two.msg.json", R"({"A.Title": "first"})");
    rig::writeFile("second/French/Two.msg.json", R"({"A.Title": "second"})");
    EXPECT_EQ(title("One"), "français");
    EXPECT_EQ(title("Two"), "first");

    EXPECT_EQ(title("Late"), "default");
    rig::writeFile("first/Late.msg.json", R"({"A.Title": "late"})");
    VYRMsgCatalog catalog;
    EXPECT_FALSE(catalog.LoadMsgCatalog("Late"));
    EXPECT_THAT(catalog.GetError().str(), testing::HasSubstr("Late"));

    ASSERT_TRUE(catalog.LoadMsgCatalog("Two", scratch("second").c_str()));
    EXPECT_EQ(catalog.GetCatalogMsg("A.Title").BuildMessage(), "second");
}

TEST_F(Catalogs, ParametersAreFilledOnceAndNeverReadPastTheirCount)
{
    rig::writeFile("first/C.msg.json", R"({"Saved": "{2}, {1} {x} {2}{", "Blank": ""})");
    rig::writeFile("first/C.rsc.json", R"({"Icon": "I_{1}", "Margin": 4, "Shift": -12, "Far": 18446744073709551615})");
    VYRMsgCatalog catalog;
    ASSERT_TRUE(catalog.LoadMsgCatalog("C"));
    const VYRUnicodeString parameters[] = {"{2}", "b"};
    EXPECT_EQ(catalog.GetCatalogMsg("Saved").GetNbParameters(), 2);
    EXPECT_EQ(catalog.GetCatalogMsg("Saved").BuildMessage(parameters), "b, {2} {x} b{");
    EXPECT_EQ(VYRMsgCatalog::BuildMessage("C", "Saved", parameters + 1, 1), ", b {x} {");
    EXPECT_FALSE(catalog.GetCatalogMsg("Blank").IsEmpty());
    EXPECT_TRUE(catalog.GetCatalogMsg("Icon").IsEmpty());

    VYRString value, kind = "Open";
    EXPECT_TRUE(VYRRscCatalog::BuildResource("C", "Icon", value, &kind, 1) && value == "I_Open");
    EXPECT_TRUE(VYRRscCatalog::BuildResource("C", "Margin", value) && value == "4");
    EXPECT_TRUE(VYRRscCatalog::BuildResource("C", "Shift", value) && value == "-12");
    EXPECT_TRUE(VYRRscCatalog::BuildResource("C", "Far", value) && value == "18446744073709551615");
    EXPECT_TRUE(!VYRRscCatalog::BuildResource("C", "Saved", value, nullptr, 0, "none") && value == "none");
}

TEST_F(Catalogs, ADamagedOneIsReportedOnceAndPassedOver)
{
    std::string name = "D";
    for (const std::string& damage : std::vector<std::string>{"", "{\"A.Title\":\n", "[]", R"({"A.Title": null})",
                                                              "{\"A.Title\": \"\xFF\"}", std::string(100000, '[')}) {
        name += 'x';
        const std::string file = rig::writeFile("first/" + name + ".msg.json", damage);
        rig::writeFile("second/" + name + ".msg.json", R"({"A.Title": "sound"})");
        EXPECT_THAT(complaintsOf([&] { EXPECT_EQ(title(name.c_str()) + title(name.c_str()), "soundsound"); }),
                    IsOneLineNaming(file));
    }
}
