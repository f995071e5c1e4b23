#pragma once

#include <cstddef>
#include <vector>

#include "app/window_model/mesh_vertex.h"
#include "app/window_model/world_instance.h"

namespace ck {

// One unit shape on the GPU, drawn as many times as a frame needs in one call: its
// triangles sit in a static buffer, the instances' matrices and colours are streamed
// into a second buffer each frame. Attribute locations: 0 position, 1 normal,
// 2 to 5 the model matrix's columns, 6 the colour.
class InstancedMesh {
 public:
  explicit InstancedMesh(const std::vector<MeshVertex>& vertices);
  ~InstancedMesh();
  InstancedMesh(const InstancedMesh&) = delete;
  InstancedMesh& operator=(const InstancedMesh&) = delete;

  // Send, then Redraw.
  void Draw(const std::vector<WorldInstance>& instances);
  // Hands the frame's instances to the GPU without drawing them.
  void Send(const std::vector<WorldInstance>& instances);
  // Draws the instances last sent, with the program in use: a frame's passes (the
  // shadow pass, the lit one) send once and draw each.
  void Redraw();

 private:
  unsigned int vertexArray_ = 0;
  unsigned int vertexBuffer_ = 0;
  unsigned int instanceBuffer_ = 0;
  int vertexCount_ = 0;
  std::size_t instanceCapacity_ = 0;
  std::size_t instanceCount_ = 0;
};

}  // namespace ck
