// Loads libModelTarvel.so through the host's dynamic linker and checks what the
// module registers at load, what its commands reach, how its guard handles a
// failure, and that unload and reload leave exactly one of everything.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "arx/adui/AdUi.h"
#include "arx/ap/AcApDocManager.h"
#include "arx/ed/AcEdCommandStack.h"
#include "arx/rx/AcRxDynamicLinker.h"
#include "base/arxbase/GUtilDb.h"
#include "base/arxbase/KwFunOth.h"
#include "base/cls/KwTryCatch.h"
#include "base/cls/ModuleTracker.h"
#include "kernel/op/GjOp.h"
#include "kernel/op/RegistOpSingle.h"
#include "kernel/transport/DataTransport.h"
#include "kernel/transport/GenCommand.h"
#include "mfc/afx.h"
#include "project/ProjectDatabase.h"
#include "project/VxComponentManager.h"
#include "support/ModuleLoad.h"

namespace {

const wchar_t* const kGroup = L"QORMODELTARVEL";

using testsupport::modulePath;

const std::vector<int> kOpOrder = {33, 91, 34, 35, 36, 37, 38, 39, 40, 41, 49,
                                   50, 51, 52, 47, 48, 74, 42, 44, 43, 45, 46};

// The registered commands and the body each one reaches, in registration order.
struct CommandCase {
  const wchar_t* name;
  const wchar_t* reaches;  // the command-layer call its callback makes
};
const CommandCase kCommands[] = {
    {L"KW_LX_DRAWFREE", L"Cmd_DrawLineComFree(0)"},
    {L"KW_LX_DRAWDOT", L"Cmd_DrawDotCom()"},
    {L"KW_LX_DRAWPSG_FREE", L"Cmd_DrawLineComFree(0)"},
    {L"KW_LX_DRAWSS_FREE", L"Cmd_DrawLineComFree(0)"},
    {L"CMD_LX_DRAWOC", L"Cmd_DrawOuterCom()"},
    {L"CMD_LX_DRAWOCF", L"Cmd_DrawOuterComFree()"},
    {L"CMD_LX_DRAWHJD", L"Cmd_DrawHJD()"},
    {L"KW_LX_TJING_DRAWFREE", L"Cmd_DrawWellFree()"},
    {L"CMD_LX_DRAWWELL", L"Cmd_DrawWellAuto()"},
    {L"CMD_LX_DRAWPD", L"Cmd_DrawPD()"},
    {L"CMD_LX_DRAWSTEP", L"Cmd_DrawStep()"},
    {L"KW_LX_DRAWTY_FREE", L"Cmd_DrawLineComFree(0)"},
    {L"CMD_LX_DRAWBA", L"Cmd_DrawBuildAreaAuto()"},
    {L"CMD_LX_DRAWBAF", L"Cmd_DrawBuildAreaFree()"},
    {L"CMD_LX_DRAWBARECT", L"Cmd_DrawBuildAreaRect()"},
    {L"KW_LX_JZMJ_GENBYBG", L"Cmd_BuildAreaByElevation()"},
    {L"CMD_OC_DRAWPOINTCOM", L"Cmd_DrawDotCom()"},
    {L"CMD_OC_DRAWLINECOM", L"Cmd_DrawLineComFree(0)"},
    {L"CMD_OC_DRAWAREACOM", L"Cmd_DrawAreaComFree()"},
    {L"CMD_OC_DRAWAREACOM_RECT", L"Cmd_DrawAreaComRect()"},
    {L"CMD_OC_DRAWCUBECOM", L"Cmd_DrawDotCom()"},
    {L"KW_OC_DRAWTORUS", L"Cmd_DrawAreaComRing()"},
    {L"KW_OC_DRAWELLIPSE", L"Cmd_DrawAreaComEllipseRing()"},
    {L"CMD_LX_CALBA", L"Cmd_CalBuildArea()"},
    {L"CMD_LX_SETOCAC", L"Cmd_SetOCAreaCoef()"},
    {L"CMD_LX_TEST", L"Cmd_Test()"},
    {L"KW_LX_DRAWWQJD_FREE", L"Cmd_DrawLineComFree(0)"},
    {L"KW_LX_DRAWWQJD_LINE", L"Cmd_DrawOuterWallNodeByLine()"},
    {L"CMD_LX_BREAKSS", L"Cmd_BreakSS()"},
    {L"KW_LX_SS_GENAUTO", L"Cmd_AutoBuildSS()"},
    {L"KW_LX_DRAWLG_FREE", L"Cmd_DrawLineComFree(0)"},
    {L"KW_LX_DRAWLG_LINE", L"Cmd_DrawRailingByLine()"},
    {L"KW_JK_DRAWYX", L"Cmd_DrawPit(0)"},
    {L"KW_JK_DRAWRECT", L"Cmd_DrawPit(2)"},
    {L"KW_JK_DIRECTDRAWRECT", L"Cmd_DrawPit(1)"},
    {L"KW_JK_DRAWCIRCLE", L"Cmd_DrawPit(3)"},
    {L"KW_LX_CHANGEDIRC", L"Cmd_ChangeDirection()"},
    {L"KW_LX_RailingBX", L"Cmd_SlopeRailing()"},
    {L"KW_LX_OuterWallNodeBX", L"Cmd_SlopeOuterWallNode()"},
    {L"KW_LX_TiaoYanBX", L"Cmd_SlopeTY()"},
    {L"CMD_LX_DRAWYTYPZS_RECT", L"Cmd_DrawYtypzsRect()"},
    {L"CMD_LX_DRAWYTYPZS_FREE", L"Cmd_DrawAreaComFree()"},
    {L"CMD_LX_DRAWYTYPZS_SELECTLINE", L"Cmd_DrawYtypzsBySelLine()"},
    {L"KW_LX_ZS_GENBYLIANG", L"Cmd_BuildYtypzsByBeam()"},
    {L"KW_LX_ZS_GENBYKUA", L"Cmd_BuildYtypzsByBeamSpan()"},
    {L"KW_LX_ZS_GENBYBAN", L"Cmd_BuildYtypzsBySlab()"},
    {L"CMD_LX_DRAWYADING_WITHQIANG", L"Cmd_DrawYaDingOnWall()"},
    {L"CMD_LX_DRAWYADING_WITHRB", L"Cmd_DrawYaDingOnRailingBoard()"},
    {L"CMD_LX_DRAWYADING_SELECTLINE", L"Cmd_DrawYaDingBySelLine()"},
    {L"KW_LX_DRAWYD_FREE", L"Cmd_DrawLineComFree(0)"},
    {L"CMD_LX_DRAWLB_AXISLINE", L"Cmd_DrawRailingBoardByAxis()"},
    {L"CMD_LX_DRAWLB_LINE", L"Cmd_DrawRailingBoardByLine()"},
    {L"KW_LX_DRAWLB_FREE", L"Cmd_DrawRailingBoardFree()"},
    {L"KW_LX_PSGSMJDTG", L"Cmd_RaisePSGWithMtjcTop()"},
    {L"KW_LX_TJ_DRAWFREE", L"Cmd_DrawStepFree()"},
    {L"KW_LX_PD_DRAWFREE", L"Cmd_DrawPDFree()"},
    {L"KW_LX_SGD_DRAW_FREE", L"Cmd_DrawSGDFree()"},
    {L"KW_LX_SGD_DRAW_RECT", L"Cmd_DrawSGDRect()"},
    {L"KW_LX_SGD_DRAW_ASHJD", L"Cmd_AutoBuildSGD()"},
    {L"KW_LX_SGD_SGSX", L"Cmd_ShowSGDOrder()"},
    {L"KW_LX_SGD_ZDFQ", L"Cmd_AssignSGDZone()"},
    {L"KW_LX_SGD_LBSZ", L"Cmd_SetSGDCategory()"},
};

// Commands whose callback runs without a current component.
const std::vector<std::wstring> kUnguarded = {
    L"KW_LX_TJING_DRAWFREE", L"CMD_LX_DRAWWELL", L"CMD_OC_DRAWAREACOM_RECT", L"KW_OC_DRAWTORUS",
    L"KW_OC_DRAWELLIPSE", L"CMD_LX_CALBA", L"CMD_LX_SETOCAC", L"CMD_LX_TEST", L"CMD_LX_BREAKSS",
    L"KW_LX_CHANGEDIRC", L"KW_LX_RailingBX", L"KW_LX_OuterWallNodeBX", L"KW_LX_TiaoYanBX",
    L"KW_LX_PSGSMJDTG", L"KW_LX_TJ_DRAWFREE", L"KW_LX_PD_DRAWFREE"};

AcRxDynamicLinker* linker() { return static_cast<AcRxDynamicLinker*>(acrxSysRegistry()->at(ACRX_DYNAMIC_LINKER)); }

std::vector<int> registeredOpIds() {
  std::vector<int> ids;
  for (auto& [id, op] : CRegistOpSingle::GetAll())
    if (id >= 33) ids.push_back(id);
  return ids;
}

std::string classNameOf(const CObject* object) {
  return object ? object->GetRuntimeClass()->m_lpszClassName : "";
}

class ModuleShell : public ::testing::Test {
 protected:
  void SetUp() override {
    std::wstring error;
    ASSERT_TRUE(CProjectDatabase::OpenInMemory(error)) << tarvel::toUtf8(error);
    tarvel::inputQueue().clear();
    tarvel::inputQueue().setRefill(nullptr);
    tarvel::transcript().clear();
  }
  void TearDown() override {
    if (linker()->isModuleLoaded(modulePath().c_str())) linker()->unloadModule(modulePath().c_str());
    tarvel::inputQueue().clear();
    tarvel::inputQueue().setRefill(nullptr);
    CProjectDatabase::Close();
  }
  void load() { ASSERT_TRUE(linker()->loadModule(modulePath().c_str(), true)) << tarvel::toUtf8(linker()->lastError()); }
  void unload() { ASSERT_TRUE(linker()->unloadModule(modulePath().c_str())) << tarvel::toUtf8(linker()->lastError()); }

  // A component of the seeded project, made current.
  void chooseCurrentComponent() {
    for (int comId = 1; comId < 1000; ++comId)
      if (CVxComponentManager::Instance()->SetCurComID(comId)) return;
    FAIL() << "the seeded project has no component";
  }
};

TEST_F(ModuleShell, LoadRegistersEverythingInTheSpecifiedOrder) {
  int uiInits = tarvel::adui::initAcUiCount();
  load();
  EXPECT_EQ(tarvel::adui::initAcUiCount(), uiInits + 1);
  void* appId = linker()->appIdOf(modulePath().c_str());
  EXPECT_TRUE(linker()->isAppMDIAware(appId));
  EXPECT_FALSE(linker()->isAppLocked(appId));

  EXPECT_EQ(registeredOpIds(), kOpOrder);
  // The module's operations in the command registry, in registration order
  // (other modules' operations may be registered there too).
  std::vector<CGjOp*> all, forCmd;
  CRegisterForCmd::GetAllSingleForCmd(all);
  for (CGjOp* op : all) {
    int id = -100;
    if (CRegistOpSingle::GetOpType(op, id) && id >= 33) forCmd.push_back(op);
  }
  ASSERT_EQ(forCmd.size(), kOpOrder.size());
  for (size_t i = 0; i < forCmd.size(); ++i) {
    CGjOp* op = nullptr;
    ASSERT_TRUE(CRegistOpSingle::GetMe(kOpOrder[i], op));
    EXPECT_EQ(op, forCmd[i]) << kOpOrder[i];
  }

  // Operation classes belong to their framework base.
  struct BaseCase {
    int opId;
    CRuntimeClass* base;
  };
  const BaseCase bases[] = {{33, RUNTIME_CLASS(CCusAreatypeOpBase)}, {34, RUNTIME_CLASS(CCusLinetypeOpBase)},
                            {35, RUNTIME_CLASS(CCusDotTypeOpBase)},  {36, RUNTIME_CLASS(CDotTypeOpBase)},
                            {45, RUNTIME_CLASS(CDotTypeOpBase)},     {74, RUNTIME_CLASS(CCusAreatypeOpBase)},
                            {49, RUNTIME_CLASS(CCusDotTypeOpBase)},  {43, RUNTIME_CLASS(CCusLinetypeOpBase)}};
  for (const auto& c : bases) {
    CGjOp* op = nullptr;
    ASSERT_TRUE(CRegistOpSingle::GetMe(c.opId, op));
    EXPECT_TRUE(op->IsKindOf(c.base)) << c.opId;
  }
  CGjOp* outer = nullptr;
  ASSERT_TRUE(CRegistOpSingle::GetMe(35, outer));
  EXPECT_TRUE(outer->IsOwnComType(801));
  EXPECT_TRUE(outer->IsOwnComType(802));
  EXPECT_FALSE(outer->IsOwnComType(803));

  // Framework objects under module id 8 and the generic command.
  EXPECT_EQ(classNameOf(CDataTransportManager::Instance()->GetCommand(8)), "CSelectTarvel");
  CTransportProp* transport = CDataTransportManager::Instance()->GetTreeProps(8);
  ASSERT_NE(transport, nullptr);
  EXPECT_EQ(classNameOf(transport), "CTransportMTarvelProp");
  std::vector<int> comtypes;
  for (int t = 801; t <= 818; ++t) comtypes.push_back(t);
  for (int t = 901; t <= 904; ++t) comtypes.push_back(t);
  comtypes.push_back(510);
  EXPECT_EQ(transport->GetComtypes(), comtypes);
  EXPECT_EQ(classNameOf(CGenCommandManager::Instance()->GetCommand(CString(CMD_NAME::Area3D))),
            "CGenCommandSelectTarvel");

  // Preview classes.
  struct PreviewCase {
    const wchar_t* name;
    const wchar_t* dxf;
  };
  for (const auto& p : {PreviewCase{L"CKwDbAreaComPreview", L"KWDBAREACOMPREVIEW"},
                        PreviewCase{L"CKwDbOuterComPreview", L"KWDBOUTERCOMPREVIEW"}}) {
    AcRxClass* cls = AcRxClass::cast(acrxClassDictionary->at(p.name));
    ASSERT_NE(cls, nullptr);
    EXPECT_STREQ(cls->dxfName(), p.dxf);
    EXPECT_STREQ(cls->appName(), L"ModelTarvel");
  }

  // The 62 commands, in table order, transparent with pick-first, local name = global name.
  auto commands = acedRegCmds->commandsOfGroup(kGroup);
  ASSERT_EQ(commands.size(), std::size(kCommands));
  for (size_t i = 0; i < commands.size(); ++i) {
    EXPECT_STREQ(commands[i]->globalName(), kCommands[i].name);
    EXPECT_STREQ(commands[i]->localName(), kCommands[i].name);
    EXPECT_EQ(commands[i]->commandFlags(), 3);
    EXPECT_STREQ(commands[i]->groupName(), kGroup);
  }
  // Shared callbacks: eight commands draw line components through one callback.
  auto callbackOf = [&](const wchar_t* name) { return acedRegCmds->lookupGlobalCmd(name)->functionAddr(); };
  EXPECT_EQ(callbackOf(L"KW_LX_DRAWSS_FREE"), callbackOf(L"KW_LX_DRAWTY_FREE"));
  EXPECT_NE(callbackOf(L"KW_LX_DRAWFREE"), callbackOf(L"KW_LX_DRAWDOT"));

  // Window classes and the build stamp.
  WNDCLASSW wc;
  HINSTANCE instance = static_cast<HINSTANCE>(nullptr);
  (void)instance;
  bool anyView = false;
  for (auto& stamp : KwFun::oth::ReportedStamps()) {
    if (!stamp.unloaded && GetClassInfoW(stamp.instance, L"CVectorView", &wc)) {
      anyView = true;
      EXPECT_EQ(wc.style, 11u);
      EXPECT_EQ(reinterpret_cast<INT_PTR>(wc.hbrBackground), 5);
      EXPECT_TRUE(GetClassInfoW(stamp.instance, L"CGridCtrl", &wc));
    }
  }
  EXPECT_TRUE(anyView);
  ASSERT_FALSE(KwFun::oth::ReportedStamps().empty());
  // The module's string table answers under its own instance.
  wchar_t appName[64] = {0};
  EXPECT_GT(LoadStringW(KwFun::oth::ReportedStamps().back().instance, 100, appName, 64), 0);
  EXPECT_STREQ(appName, L"ModelTarvel");
  EXPECT_EQ(KwFun::oth::ReportedStamps().back().date, L"Feb  9 2018");
  EXPECT_EQ(KwFun::oth::ReportedStamps().back().time, L"15:44:20");
}

TEST_F(ModuleShell, UnloadRemovesEverythingItRegistered) {
  load();
  kwcommon::CModuleTracker::ClearLog();
  unload();
  EXPECT_FALSE(acedRegCmds->hasGroup(kGroup));
  EXPECT_TRUE(registeredOpIds().empty());
  std::vector<CGjOp*> forCmd;
  CRegisterForCmd::GetAllSingleForCmd(forCmd);
  for (CGjOp* op : forCmd) {
    int id = -100;
    if (CRegistOpSingle::GetOpType(op, id)) {
      EXPECT_LT(id, 33);
    }
  }
  EXPECT_EQ(CDataTransportManager::Instance()->GetCommand(8), nullptr);
  EXPECT_EQ(CDataTransportManager::Instance()->GetTreeProps(8), nullptr);
  EXPECT_EQ(CGenCommandManager::Instance()->GetCommand(CString(CMD_NAME::Area3D)), nullptr);
  EXPECT_EQ(acrxClassDictionary->at(L"CKwDbAreaComPreview"), nullptr);
  EXPECT_EQ(acrxClassDictionary->at(L"CKwDbOuterComPreview"), nullptr);
  const auto& log = kwcommon::CModuleTracker::Log();
  std::vector<std::wstring> expected = {L"enter 1001", L"leave 1001", L"enter 2002", L"leave 2002"};
  EXPECT_EQ(log, expected);
  ASSERT_FALSE(KwFun::oth::ReportedStamps().empty());
  EXPECT_TRUE(KwFun::oth::ReportedStamps().back().unloaded);
}

TEST_F(ModuleShell, LoadUnloadLoadLeavesExactlyOneOfEach) {
  load();
  unload();
  load();
  EXPECT_EQ(registeredOpIds(), kOpOrder);
  EXPECT_EQ(acedRegCmds->commandsOfGroup(kGroup).size(), std::size(kCommands));
  EXPECT_EQ(classNameOf(CDataTransportManager::Instance()->GetCommand(8)), "CSelectTarvel");
  EXPECT_EQ(CGenCommandManager::Instance()->CommandCount(), 1u);
  unsigned previews = 0;
  for (auto& key : acrxClassDictionary->keys())
    if (key.find(L"Preview") != std::wstring::npos) ++previews;
  EXPECT_EQ(previews, 2u);
  // The reloaded preview class makes objects of the reloaded code.
  AcRxClass* cls = AcRxClass::cast(acrxClassDictionary->at(L"CKwDbAreaComPreview"));
  ASSERT_NE(cls, nullptr);
  AcRxObject* made = cls->create();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->isA(), cls);
  delete made;
}

// What the callback reached, read through the module's exported query: it
// holds whether the body is built or not. A body that asks for input gets
// cancel from the empty queue and ends.
std::wstring lastOperation() {
  typedef const wchar_t* (*LastOperationFn)();
  auto fn = reinterpret_cast<LastOperationFn>(linker()->getSymbolAddress(modulePath().c_str(), L"TarvelLastOperation"));
  EXPECT_NE(fn, nullptr);
  return fn ? fn() : L"?";
}

TEST_F(ModuleShell, EveryCommandReachesItsOperation) {
  load();
  chooseCurrentComponent();
  for (const auto& c : kCommands) {
    tarvel::transcript().clear();
    tarvel::inputQueue().clear();
    EXPECT_EQ(tarvel::runCommand(c.name), tarvel::CommandRun::Done) << tarvel::toUtf8(c.name);
    EXPECT_EQ(lastOperation(), c.reaches) << tarvel::toUtf8(c.name) << ": " << tarvel::toUtf8(tarvel::transcript().text());
  }
  // The test command's body is built: it prints its three lines.
  tarvel::transcript().clear();
  tarvel::runCommand(L"CMD_LX_TEST");
  EXPECT_EQ(tarvel::transcript().count(L"test1"), 3u) << tarvel::toUtf8(tarvel::transcript().text());
}

TEST_F(ModuleShell, GuardedCommandsEndSilentlyWithoutACurrentComponent) {
  load();
  ASSERT_EQ(CVxComponentManager::Instance()->GetCurComID(), -1);
  for (const auto& c : kCommands) {
    tarvel::transcript().clear();
    tarvel::inputQueue().clear();
    tarvel::runCommand(c.name);
    bool unguarded = std::find(kUnguarded.begin(), kUnguarded.end(), c.name) != kUnguarded.end();
    EXPECT_EQ(lastOperation(), unguarded ? std::wstring(c.reaches) : std::wstring())
        << tarvel::toUtf8(c.name) << ": " << tarvel::toUtf8(tarvel::transcript().text());
  }
}

TEST_F(ModuleShell, GuardCatchesAThrowAndKeepsTheResourceStackBalanced) {
  load();
  size_t depth = acDocManager->resourceHandleDepth();
  int handled = CKWTryCatch::Instance()->HandledCount();
  int saves = CGUtilDb::SaveRequests();
  // The test command asks for points; the input source fails while it waits.
  tarvel::inputQueue().setRefill([]() -> bool { throw std::runtime_error("input device lost"); });
  EXPECT_EQ(tarvel::runCommand(L"CMD_LX_TEST"), tarvel::CommandRun::Done);
  tarvel::inputQueue().setRefill(nullptr);
  EXPECT_EQ(CKWTryCatch::Instance()->HandledCount(), handled + 1);
  EXPECT_EQ(CGUtilDb::SaveRequests(), saves + 1);
  EXPECT_EQ(acDocManager->resourceHandleDepth(), depth);
  EXPECT_TRUE(tarvel::transcript().contains(L"input device lost"));
  // The module still works afterwards.
  tarvel::transcript().clear();
  tarvel::runCommand(L"CMD_LX_TEST");
  EXPECT_EQ(tarvel::transcript().count(L"test1"), 3u);
}

TEST_F(ModuleShell, OtherMessagesChangeNothing) {
  load();
  typedef AcRx::AppRetCode (*EntryPointFn)(AcRx::AppMsgCode, void*);
  auto entry = reinterpret_cast<EntryPointFn>(linker()->getSymbolAddress(modulePath().c_str(), L"acrxEntryPoint"));
  ASSERT_NE(entry, nullptr);
  size_t before = acedRegCmds->commandsOfGroup(kGroup).size();
  for (auto msg : {AcRx::kLoadDwgMsg, AcRx::kUnloadDwgMsg, AcRx::kSaveMsg, AcRx::kNullMsg})
    EXPECT_EQ(entry(msg, linker()->appIdOf(modulePath().c_str())), AcRx::kRetOK);
  EXPECT_EQ(acedRegCmds->commandsOfGroup(kGroup).size(), before);
  EXPECT_EQ(registeredOpIds(), kOpOrder);
}

}  // namespace
