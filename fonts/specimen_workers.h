#pragma once

#include "fonts/specimen_cache.h"
#include "fonts/specimen_renderer.h"

#include <QList>

#include <memory>

// Specimens drawn by the renderer on worker threads, ahead of the layout
// that shows them, and kept for a while once drawn: the threads
// (worker_threads.h) and the cache of what they draw (specimen_cache.h)
// tied together for the whole program.
//
// One worker a core, each with its own queue, its own FreeType library and
// its own faces; a family is always drawn by the same worker, so that its
// face is open there already for the next size or sample text. A worker
// chooses the face, measures the specimen and, at a reading size, draws
// its picture straight away; every specimen waiting to be measured comes
// before any picture waiting to be drawn. The workers share no lock: the
// interface thread hands each its specimens, with the index of the faces
// as it stands, and waits only for an extent it places or a picture it is
// about to show.
//
// Call from the interface thread.
namespace fonts {

// Starts drawing each look not drawn or under way: measuring it at once,
// drawing its picture with it or, when large, once its extent is asked
// for. With `newLayout`, the
// looks are the first of a new layout: the pictures asked for ahead by the
// layouts before, if not drawn yet, are drawn only when asked for again.
void drawSpecimens(const QList<SpecimenLook> &looks, bool newLayout = false);

// Has the looks measured and drawn as drawSpecimens does, once the workers
// have nothing else to do: the first specimens of a layout that a choice
// about to be made would bring, so that it finds them done. A layout that
// wants one not yet started has it done before its other work. Bounded by
// the specimens kept, and to a few pages of new looks a round; a new round
// lets go of the looks of the round before that no layout has wanted.
void drawSpecimensAhead(const QList<SpecimenLook> &looks, bool newRound);

// The look's extent, waiting only until it is measured; its picture is
// drawn meanwhile.
QSize specimenExtent(const SpecimenLook &look);
// The look drawn, waiting for it if it is under way and drawing it first
// if it is neither.
std::shared_ptr<const Specimen> drawnSpecimen(const SpecimenLook &look);

// Starts the workers and has one index the faces, so that the first
// specimens drawn find them ready: for the start of the program.
void startSpecimenWorkers();

// Lets go of the specimens found least recently until at most `count` are
// kept, with at most `bytes` of pictures. One under way stays.
void forgetSpecimensBeyond(qint64 bytes, int count);

// Has the workers close the faces they opened if they hold more than a few:
// for when the window rests. Says how many they closed, once they have.
int closeSpecimenFaces();

// How many drawn specimens are kept, and the bytes of their pictures.
SpecimensHeld specimensHeld();

} // namespace fonts
