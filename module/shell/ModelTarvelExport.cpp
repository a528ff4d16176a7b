#include "shell/ModelTarvelExport.h"

#include "base/cls/ErrLog.h"
#include "logic/CheckRepeatGJ.h"
#include "logic/CompLogicTarvel.h"

namespace {

constexpr int kErrLogCode = 800;

// Runs one export so that nothing thrown below reaches the calling module; what
// was thrown goes to the error log, and the caller's values stay as the
// operation left them.
template <class Fn>
void Guarded(const wchar_t* name, Fn&& fn) {
  try {
    fn();
  } catch (...) {
    CErrLog::Instance()->PrintErrorMsg(L"CModelTarvelExport::%s函数中发生未知异常", kErrLogCode, name);
  }
}

// The repeat reports are gathered into a list of their own and then appended,
// so the caller's earlier entries stay in front.
template <class Check>
void AppendRepeat(const wchar_t* name, std::vector<VxPubFun::ErrorInfo>& report, Check check) {
  Guarded(name, [&] {
    std::vector<VxPubFun::ErrorInfo> found;
    (CCheckRepeatGJ::Instance()->*check)(found);
    VxPubFun::AppendErrorInfo(report, found);
  });
}

}  // namespace

namespace CModelTarvelExport {

void GetJZMJ(double& area) {
  Guarded(L"GetJZMJ", [&] {
    double gross = 0.0;
    CCompLogicTarvel::Instance()->CalJZMJ(gross, area);
  });
}

void GetCTMJ(double& area) {
  Guarded(L"GetCTMJ", [&] { CCompLogicTarvel::Instance()->CalCTMJ(area); });
}

void GetPZCDMJ(double& area) {
  Guarded(L"GetPZCDMJ", [&] { CCompLogicTarvel::Instance()->CalPZCDMJDefault(area); });
}

void GetPZCDMJ(const double& offset, double& area) {
  Guarded(L"GetPZCDMJ", [&] { CCompLogicTarvel::Instance()->CalPZCDMJ(offset, area); });
}

void BuildOuterCom(const AcGePoint3d& pt, int comId) {
  Guarded(L"BuildOuterCom", [&] { CCompLogicTarvel::Instance()->BuildOuterCom(pt, comId); });
}

void GetTVOCRepeat(std::vector<VxPubFun::ErrorInfo>& report) {
  AppendRepeat(L"GetTVOCRepeat", report, &CCheckRepeatGJ::GetTVOCRepeat);
}

void GetTVOCRepeat_GJ(std::vector<VxPubFun::ErrorInfo>& report) {
  AppendRepeat(L"GetTVOCRepeat_GJ", report, &CCheckRepeatGJ::GetTVOCRepeat_GJ);
}

}  // namespace CModelTarvelExport
