/*
 * Checks the runtime class data behind CObject and the exception classes built on it. Three probe
 * classes cover the dynamic, creatable and serialisable macros, and the tests follow their base
 * chain, find them by name and create them. The registry of names is shared by the process, so the
 * test that adds an entry limits it to a block and compares sizes. The exception tests cover
 * throwing by pointer, reading the message and ending the object with Delete.
 */
#include <gtest/gtest.h>

#include <memory>

#include "mfc/afx.h"

namespace {

// Has runtime type data but no factory, so it can be found by name and yet not created.
class CShapeProbe : public CObject {
  DECLARE_DYNAMIC(CShapeProbe)
};
IMPLEMENT_DYNAMIC(CShapeProbe, CObject)

class CApronProbe : public CShapeProbe {
  DECLARE_DYNCREATE(CApronProbe)
 public:
  // A value other than zero, so that reading it back after CreateObject shows that the constructor
  // ran.
  int width = 600;
};
IMPLEMENT_DYNCREATE(CApronProbe, CShapeProbe)

class CDrainProbe : public CShapeProbe {
  DECLARE_SERIAL(CDrainProbe)
};
IMPLEMENT_SERIAL(CDrainProbe, CShapeProbe, 3)

TEST(RuntimeClasses, KindOfAlongTheChain) {
  CApronProbe apron;
  // The queries go through a base reference, so the answers must come from the object's real class
  // and not from the declared type.
  const CObject& obj = apron;
  struct Case {
    const CRuntimeClass* cls;
    bool kindOf;
  };
  // A sibling class and an unrelated one both answer false, and so does a null class, which must
  // be tolerated.
  const Case cases[] = {
      {RUNTIME_CLASS(CApronProbe), true},  {RUNTIME_CLASS(CShapeProbe), true},
      {RUNTIME_CLASS(CObject), true},      {RUNTIME_CLASS(CDrainProbe), false},
      {RUNTIME_CLASS(CException), false},  {nullptr, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(obj.IsKindOf(c.cls), c.kindOf) << (c.cls ? c.cls->m_lpszClassName : "null");
  EXPECT_EQ(obj.GetRuntimeClass(), RUNTIME_CLASS(CApronProbe));
  EXPECT_STREQ(obj.GetRuntimeClass()->m_lpszClassName, "CApronProbe");
  EXPECT_EQ(RUNTIME_CLASS(CApronProbe)->m_pBaseClass, RUNTIME_CLASS(CShapeProbe));
  EXPECT_EQ(RUNTIME_CLASS(CApronProbe)->m_nObjectSize, static_cast<int>(sizeof(CApronProbe)));
  EXPECT_TRUE(RUNTIME_CLASS(CDrainProbe)->IsDerivedFrom(RUNTIME_CLASS(CShapeProbe)));
  EXPECT_FALSE(RUNTIME_CLASS(CShapeProbe)->IsDerivedFrom(RUNTIME_CLASS(CDrainProbe)));
  EXPECT_FALSE(apron.IsSerializable());
  EXPECT_TRUE(CDrainProbe().IsSerializable());
  EXPECT_EQ(RUNTIME_CLASS(CDrainProbe)->m_wSchema, 3u);

  CObject* p = &apron;
  // A downcast follows the real class: apron is a CShapeProbe but not a CDrainProbe, and a
  // mismatch gives null. A null object also gives null.
  EXPECT_EQ(DYNAMIC_DOWNCAST(CShapeProbe, p), &apron);
  EXPECT_EQ(DYNAMIC_DOWNCAST(CDrainProbe, p), nullptr);
  EXPECT_EQ(DYNAMIC_DOWNCAST(CDrainProbe, static_cast<CObject*>(nullptr)), nullptr);
}

TEST(RuntimeClasses, CreateByName) {
  struct Case {
    const char* narrow;
    const wchar_t* wide;
    const CRuntimeClass* found;
    bool creatable;
  };
  // Being found and being creatable are separate answers: CShapeProbe and CObject are known by
  // name but have no factory, so creating them gives null. Each name is given in both widths
  // because FromName has an overload for each.
  const Case cases[] = {
      {"CApronProbe", L"CApronProbe", RUNTIME_CLASS(CApronProbe), true},
      {"CDrainProbe", L"CDrainProbe", RUNTIME_CLASS(CDrainProbe), true},
      {"CShapeProbe", L"CShapeProbe", RUNTIME_CLASS(CShapeProbe), false},  // dynamic only
      {"CObject", L"CObject", RUNTIME_CLASS(CObject), false},
      {"CNoSuchProbe", L"CNoSuchProbe", nullptr, false},
      {"capronprobe", L"capronprobe", nullptr, false},  // names are case-sensitive
      {"", L"", nullptr, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CRuntimeClass::FromName(c.narrow), c.found) << c.narrow;
    EXPECT_EQ(CRuntimeClass::FromName(c.wide), c.found) << c.narrow;
    // The caller owns what CreateObject returns. It is deleted through CObject, which relies on a
    // virtual destructor.
    std::unique_ptr<CObject> made(CRuntimeClass::CreateObject(c.wide));
    EXPECT_EQ(made != nullptr, c.creatable) << c.narrow;
    if (made) {
      EXPECT_EQ(made->GetRuntimeClass(), c.found);
    }
  }
  // The cast chooses the narrow overload, since a bare nullptr would fit both.
  EXPECT_EQ(CRuntimeClass::FromName(static_cast<LPCSTR>(nullptr)), nullptr);
  std::unique_ptr<CObject> apron(RUNTIME_CLASS(CApronProbe)->CreateObject());
  ASSERT_TRUE(apron);
  EXPECT_EQ(static_cast<CApronProbe*>(apron.get())->width, 600);
  EXPECT_EQ(RUNTIME_CLASS(CShapeProbe)->CreateObject(), nullptr);
}

// Serves as the factory of the second CApronProbe below. It makes a different type, so the two
// classes would not be confused if one were created.
CObject* makeOther() { return new CDrainProbe(); }

TEST(RuntimeClasses, RegistryFollowsTheLifeOfItsRegistrars) {
  // A second class of the same name, as a library loaded later would define it.
  static const CRuntimeClass later = {"CApronProbe", 1, 0xFFFF, makeOther, RUNTIME_CLASS(CObject)};
  size_t before = tarvel::registeredRuntimeClasses().size();
  {
    // The registrar adds the class when constructed and removes it when destroyed, so the block
    // stands for the time a library is loaded.
    tarvel::RuntimeClassRegistrar reg(&later);
    EXPECT_EQ(tarvel::registeredRuntimeClasses().size(), before + 1);
    EXPECT_EQ(CRuntimeClass::FromName("CApronProbe"), &later);  // the latest loaded is found
  }
  // Unloading that library brings back the earlier class and leaves nothing dangling.
  EXPECT_EQ(CRuntimeClass::FromName("CApronProbe"), RUNTIME_CLASS(CApronProbe));
  EXPECT_EQ(tarvel::registeredRuntimeClasses().size(), before);
  // Equal sizes alone would not show which entry left, so the list is also searched for the
  // pointer itself.
  for (const CRuntimeClass* c : tarvel::registeredRuntimeClasses()) EXPECT_NE(c, &later);
}

TEST(Exceptions, ThrownAsHeapPointers) {
  struct Case {
    void (*raise)();
    const CRuntimeClass* cls;
    const wchar_t* message;
  };
  // Each entry pairs a throwing function with the class and the text it must produce.
  // CUserException carries no text of its own.
  const Case cases[] = {
      {AfxThrowResourceException, RUNTIME_CLASS(CResourceException), L"A required resource was unavailable."},
      {AfxThrowMemoryException, RUNTIME_CLASS(CMemoryException), L"Out of memory."},
      {AfxThrowInvalidArgException, RUNTIME_CLASS(CInvalidArgException), L"Invalid argument."},
      {AfxThrowNotSupportedException, RUNTIME_CLASS(CNotSupportedException), L"The operation is not supported."},
      {AfxThrowUserException, RUNTIME_CLASS(CUserException), L""},
  };
  for (const auto& c : cases) {
    try {
      c.raise();
      // Reached only when nothing was thrown. It records a failure without stopping, so the
      // remaining cases still run.
      ADD_FAILURE() << "did not throw";
    } catch (CException* e) {
      EXPECT_EQ(e->GetRuntimeClass(), c.cls);
      EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CSimpleException)));
      EXPECT_EQ(e->GetErrorText(), c.message);
      // Delete comes last because it may free the object, after which e must not be read.
      e->Delete();
    }
  }
  try {
    AfxThrowResourceException();
  } catch (CResourceException* e) {  // caught by its own type too
    e->Delete();
  }
}

TEST(Exceptions, GetErrorMessageTruncatesAndDeleteSparesObjectsNotMadeWithNew) {
  CResourceException onStack;  // auto-delete by default, but not on the heap
  wchar_t buf[6];
  UINT help = 99;
  EXPECT_TRUE(onStack.GetErrorMessage(buf, 6, &help));
  // Six places hold five characters and the terminator, so the message is cut to "A req".
  EXPECT_STREQ(buf, L"A req");
  // The help value starts at 99 to show that the call writes it, and does not just leave it alone.
  EXPECT_EQ(help, 0u);
  // With no places there isn't even room for a terminator, so the call fails.
  EXPECT_FALSE(onStack.GetErrorMessage(buf, 0));
  onStack.Delete();  // must not free a stack object
  // The object still answers after Delete, which shows that it was neither freed nor destroyed.
  EXPECT_EQ(onStack.GetErrorText(), L"A required resource was unavailable.");

  CException* kept = new CMemoryException(FALSE);  // not auto-delete: Delete leaves it
  kept->Delete();
  EXPECT_EQ(kept->GetErrorText(), L"Out of memory.");
  // With auto-delete off, whoever made the object has to free it.
  delete kept;

  CException plain;
  // The base class has no message: the call answers false and also empties the buffer, which still
  // held "A req" from above.
  EXPECT_FALSE(plain.GetErrorMessage(buf, 6));
  EXPECT_STREQ(buf, L"");
}

}  // namespace
