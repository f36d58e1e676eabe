/*
 * Turns a failed send into an event that carries its own copy of the encoded bytes, and still
 * returns false to the caller.
 */
#include "server_client/safe_network_client.h"

namespace zubo {

bool SafeNetworkClient::Send(int16_t msgType, MessageBody body) {
  if (TransportClient::Send(msgType, body)) return true;
  MessageUndelivered.Raise({msgType, {body.begin(), body.end()}});
  return false;
}

}  // namespace zubo
