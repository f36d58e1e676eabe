/*
 * Gives a view its params, switches its object on and off, and passes its opening and closing on
 * to listeners and then to the caller's callback. Opening ends with the object active only: the
 * view itself has to see that the opened and closed reports are made.
 */
#include "service_kit/navigation/models/content_base.h"

#include "engine/core/type_name.h"

namespace TollikNavigation::Models {

std::string ContentParams::ToString() const { return TypeName(typeid(*this)); }

// Null params are allowed and clear the key and both callbacks, so nothing of an earlier use
// remains.
void ContentBase::Initialize(const ParamsPtr& params) {
  Params = params;
  OpenCallback = params ? params->OpenCallback : Action();
  CloseCallback = params ? params->CloseCallback : std::function<void(bool)>();
  ContentType = params ? params->ContentType : std::string();
}

void ContentBase::Open(const ParamsPtr& params) {
  Initialize(params);
  InternalActivateContent();
}

void ContentBase::InternalActivateContent() {
  // Active before the event, so listeners find the view switched on.
  Host().SetActive(true);
  Opening.Raise();
}

void ContentBase::OnOpening() { Opening.Raise(); }

void ContentBase::UpdateContent(const ParamsPtr& params) { Initialize(params); }

bool ContentBase::UpdateView(const ParamsPtr& params) {
  UpdateContent(params);
  return true;
}

void ContentBase::Close() { Host().SetActive(false); }

// The callbacks are copied first, since a listener may open the view again and replace them.
void ContentBase::OnOpened() {
  const Action callback = OpenCallback;
  Opened.Raise();
  if (callback) callback();
}

void ContentBase::OnClosed() {
  const auto callback = CloseCallback;
  const bool isSuccess = IsSuccess;
  Closed.Raise(isSuccess);
  if (callback) callback(isSuccess);
}

}  // namespace TollikNavigation::Models
