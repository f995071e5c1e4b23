/*
 * Keeps one triangle list and a changing list of per-instance matrices and colours in two GPU
 * buffers, tied together by one vertex array. The constructor uploads the shape and records the
 * attribute layout once. Send refills the instance buffer and remembers the count, and Redraw
 * draws from that count, so one Send can serve several Redraws. Construction, use and destruction
 * need the OpenGL context current.
 */
#include "app/window/instanced_mesh.h"

#include "app/window/gl_api.h"

#include "app/window/gl_draw.h"
#include "app/window/gpu_memory.h"

#include <cstdint>

namespace ck {

namespace {

// NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into the bound buffer as a pointer
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes)); }

}  // namespace

InstancedMesh::InstancedMesh(const std::vector<MeshVertex>& vertices)
    : vertexCount_(static_cast<int>(vertices.size())) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &instanceBuffer_);
  glBindVertexArray(vertexArray_);

  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);
  GpuMemory::Add(GpuMemory::Kind::Mesh, static_cast<std::ptrdiff_t>(vertices.size() * sizeof(MeshVertex)));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));

  // An attribute pointer captures whichever buffer is bound when it is set, so the attributes
  // below read the instance buffer, even though it has no storage until Send.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  for (int column = 0; column < 4; ++column) {
    const GLuint location = static_cast<GLuint>(2 + column);
    glEnableVertexAttribArray(location);
    // A matrix attribute takes four consecutive locations, one vec4 each: column 2 goes to
    // location 4 and starts 32 bytes into the matrix.
    glVertexAttribPointer(
        location, 4, GL_FLOAT, GL_FALSE, sizeof(WorldInstance),
        Offset(offsetof(WorldInstance, model) + sizeof(glm::vec4) * static_cast<std::size_t>(column)));
    // A divisor of 1 steps the attribute once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
  }
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(WorldInstance), Offset(offsetof(WorldInstance, color)));
  glVertexAttribDivisor(6, 1);
  glBindVertexArray(0);
}

InstancedMesh::~InstancedMesh() {
  // Takes back what was added: the vertices plus the instance capacity, not the last count, since
  // the capacity is what was booked.
  GpuMemory::Add(GpuMemory::Kind::Mesh, -static_cast<std::ptrdiff_t>(vertexCount_ * sizeof(MeshVertex) +
                                                                     instanceCapacity_ * sizeof(WorldInstance)));
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void InstancedMesh::Draw(const std::vector<WorldInstance>& instances) {
  Send(instances);
  Redraw();
}

void InstancedMesh::Send(const std::vector<WorldInstance>& instances) {
  // Stored before the early return, so sending an empty list makes Redraw draw nothing instead of
  // the previous instances.
  instanceCount_ = instances.size();
  if (instances.empty() || vertexCount_ == 0) return;
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const auto bytes = static_cast<GLsizeiptr>(instances.size() * sizeof(WorldInstance));
  // Grown with room so a growing wave does not resize it each frame; re-specified every
  // frame so the driver hands out fresh memory instead of waiting for last frame's draw.
  if (instances.size() > instanceCapacity_) {
    // Books only the growth, so it must run before the capacity changes: 10 instances on a new
    // mesh book 20, and 25 later book 50 - 20 = 30 more.
    GpuMemory::Add(GpuMemory::Kind::Mesh,
                   static_cast<std::ptrdiff_t>((instances.size() * 2 - instanceCapacity_) * sizeof(WorldInstance)));
    instanceCapacity_ = instances.size() * 2;
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(WorldInstance)), nullptr,
               GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
  glBindVertexArray(0);
}

void InstancedMesh::Redraw() {
  if (instanceCount_ == 0 || vertexCount_ == 0) return;
  glBindVertexArray(vertexArray_);
  GlDraw::ArraysInstanced(GL_TRIANGLES, 0, vertexCount_, static_cast<GLsizei>(instanceCount_));
  glBindVertexArray(0);
}

}  // namespace ck
