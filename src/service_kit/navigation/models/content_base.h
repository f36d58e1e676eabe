// The base of every view of the kit's navigation. A view lies in the scene, switched off, until its
// manager opens it, and tells the manager through `OnOpened` and `OnClosed` when it has done so.
#pragma once

#include "service_kit/navigation/models/content_params.h"

namespace TollikNavigation::Models {

class ContentBase : public Component {
 public:
  using ParamsPtr = std::shared_ptr<ContentParams>;

  virtual void Open(const ParamsPtr& params);
  virtual void UpdateContent(const ParamsPtr& params);
  // Only switches the view off, and tells nobody.
  virtual void Close();
  virtual void OnOpened();
  virtual void OnClosed();

  void Initialize(const ParamsPtr& params);
  void InternalActivateContent();
  bool UpdateView(const ParamsPtr& params);
  void OnOpening();

  // The key of the last initialisation.
  std::string ContentType;
  std::function<void(bool)> CloseCallback;
  Action OpenCallback;
  ParamsPtr Params;
  // What the view reports when it closes. A concrete view sets it.
  bool IsSuccess = false;

  Event<> Opening;
  Event<> Opened;
  Event<bool> Closed;
};

}  // namespace TollikNavigation::Models
