#include <gtest/gtest.h>

#include "framework/Xml.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {
std::string Describe(XmlDocument& doc) {
  std::string out;
  const TiXmlElement* root = doc.FirstChildElement("variables");
  for (const TiXmlElement* e = root ? root->FirstChildElement() : nullptr; e; e = e->NextSiblingElement())
    out += std::string(e->Value()) + "=" + XmlAttribute(e, "val") + "[" + XmlText(e) + "];";
  return out;
}
}  // namespace

TEST(Xml, LineEndsFoldToTheSameDocument) {
  EngineTest::TempDir dir;
  const char* lf = "<variables>\n<string name=\"a\" val=\"1\">t</string>\n</variables>\n";
  std::string crlf, cr;
  for (const char* c = lf; *c; ++c) {
    crlf += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
    cr += *c == '\n' ? '\r' : *c;
  }
  dir.Write("lf.xml", lf);
  dir.Write("crlf.xml", crlf);
  dir.Write("cr.xml", cr);
  EngineTest::ScopedChdir in(dir.Path());
  XmlDocument a, b, c;
  ASSERT_TRUE(a.LoadFile("LF.xml"));
  ASSERT_TRUE(b.LoadFile("crlf.xml"));
  ASSERT_TRUE(c.LoadFile("cr.xml"));
  EXPECT_EQ(Describe(a), "string=1[t];");
  EXPECT_EQ(Describe(b), Describe(a));
  EXPECT_EQ(Describe(c), Describe(a));
}

TEST(Xml, FailuresAndMissingValues) {
  EngineTest::TempDir dir;
  dir.Write("empty.xml", "");
  dir.Write("broken.xml", "<variables><string></variables>");
  dir.Write("ok.xml", "<variables><string name=\"n\"/><e><child/></e><t>text</t></variables>");
  EngineTest::ScopedChdir in(dir.Path());

  XmlDocument doc;
  EXPECT_FALSE(doc.LoadFile("missing.xml"));
  EXPECT_TRUE(doc.Error());
  EXPECT_FALSE(doc.LoadFile("empty.xml"));
  EXPECT_FALSE(doc.Error());  // an empty file fails without an error text
  EXPECT_FALSE(doc.LoadFile("broken.xml"));

  ASSERT_TRUE(doc.LoadFile("ok.xml"));
  const TiXmlElement* root = doc.FirstChildElement("variables");
  const TiXmlElement* s = root->FirstChildElement("string");
  int value = 42;
  EXPECT_EQ(XmlAttribute(s, "val", &value), "");
  EXPECT_EQ(value, 0);
  EXPECT_EQ(XmlAttribute(s, "name"), "n");
  EXPECT_EQ(XmlText(s), "");                                // no child
  EXPECT_EQ(XmlText(root->FirstChildElement("e")), "");     // first child is an element
  EXPECT_EQ(XmlText(root->FirstChildElement("t")), "text");
  EXPECT_EQ(XmlAttribute(nullptr, "x"), "");
}
