/*
 * Checks the bytes that TransportServer puts on the wire and takes from it, using an ENet client
 * that shares none of the engine's framing code.
 */
#include <enet/enet.h>

#include "engine/net/server_loop.h"
#include "engine/net/transport_server.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Bytes = std::vector<uint8_t>;
using WireFrameTest = EngineTest;

// The client here is bare ENet, as another program's would be.
TEST_F(WireFrameTest, APacketIsTheTypeLowByteFirstAndThenTheBody) {
  ServerLoop loop;
  TransportServer server(loop);
  server.RegisterHandler(0x0190, [&server](NetworkMessage& message) {
    const Bytes body = {message.Reader.Read<uint8_t>(), 9};
    server.Send(message.Sender, 0x02E4, body, Channel::AllCostDelivery);
  });
  // The calls to enet_host_service below block this thread, so the server needs its own to answer.
  loop.Start();

  const std::unique_ptr<ENetHost, decltype(&enet_host_destroy)> host(
      enet_host_create(nullptr, 1, 4, 0, 0), &enet_host_destroy);
  ENetAddress address{.host = 0, .port = server.Port()};
  enet_address_set_host_ip(&address, "127.0.0.1");
  ENetPeer* peer = enet_host_connect(host.get(), &address, 4, 0);
  ENetEvent event{};
  ASSERT_EQ(enet_host_service(host.get(), &event, 5000), 1);
  // The lone 0x90 is too short to hold a type. It must be dropped without closing the link, so the
  // first thing received is the answer to the second frame, whose 0x90, 0x01 reads as 0x0190.
  for (const Bytes& frame : {Bytes{0x90}, Bytes{0x90, 0x01, 7}}) {
    enet_peer_send(peer, 0,
                   enet_packet_create(frame.data(), frame.size(), ENET_PACKET_FLAG_RELIABLE));
  }
  ASSERT_EQ(enet_host_service(host.get(), &event, 5000), 1);
  ASSERT_EQ(event.type, ENET_EVENT_TYPE_RECEIVE);

  // The requests went out on channel 0; the answer's channel follows from AllCostDelivery instead.
  EXPECT_EQ(event.channelID, 2);
  EXPECT_TRUE(event.packet->flags & ENET_PACKET_FLAG_RELIABLE);
  EXPECT_EQ(Bytes(event.packet->data, event.packet->data + event.packet->dataLength),
            (Bytes{0xE4, 0x02, 7, 9}));
  // A received packet belongs to the receiver, who has to free it.
  enet_packet_destroy(event.packet);
}

}  // namespace
}  // namespace engine
