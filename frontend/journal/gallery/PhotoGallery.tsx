// The photos of one day or trade: thumbnails with titles, enlarged on click, removed after a confirmation, and added
// from the file chooser, the clipboard or a drop.
import { Group, Image, Modal } from '@mantine/core';
import { useState, type DragEvent } from 'react';
import { toAssetUrl } from '../../data/journal/assetUrls';
import type { NoteScope, Photo } from '../../data/journal/types';
import { useJournal } from '../../data/journal/useJournal';
import { AddPhotoTile } from './AddPhotoTile';
import { captureTitle, imageFiles } from './photoFiles';
import { PhotoTile } from './PhotoTile';

interface PhotoGalleryProps {
  scope: NoteScope;
  /** The trade id or the day "YYYY-MM-DD". */
  refId: string;
}

const carriesFiles = (event: DragEvent) => event.dataTransfer.types.includes('Files');

export function PhotoGallery({ scope, refId }: PhotoGalleryProps) {
  const { getPhotos, addPhotos, setPhotoTitle, deletePhoto } = useJournal();
  const [enlarged, setEnlarged] = useState<string | null>(null);
  const [dragging, setDragging] = useState(false);

  const photos = getPhotos(scope, refId);
  const shown = photos.find((photo) => photo.id === enlarged) ?? null;

  const add = (pictures: File[]) => {
    if (pictures.length > 0) void addPhotos(scope, refId, pictures, captureTitle());
  };

  const remove = (photo: Photo) => {
    if (window.confirm('¿Quitar esta foto del journal?')) void deletePhoto(scope, refId, photo.id);
  };

  return (
    <>
      <Group
        gap={12}
        align="flex-start"
        wrap="wrap"
        onPaste={(event) => {
          const pictures = imageFiles(event.clipboardData.files);
          if (pictures.length === 0) return;
          event.preventDefault();
          add(pictures);
        }}
        onDragOver={(event) => {
          if (!carriesFiles(event)) return;
          event.preventDefault();
          setDragging(true);
        }}
        onDragLeave={(event) => {
          if (!event.currentTarget.contains(event.relatedTarget as Node | null)) setDragging(false);
        }}
        onDrop={(event) => {
          event.preventDefault();
          setDragging(false);
          add(imageFiles(event.dataTransfer.files));
        }}
      >
        {photos.map((photo) => (
          <PhotoTile
            key={photo.id}
            photo={photo}
            onOpen={() => setEnlarged(photo.id)}
            onRemove={() => remove(photo)}
            onRename={(title) => void setPhotoTitle(scope, refId, photo.id, title)}
          />
        ))}
        <AddPhotoTile dragging={dragging} onChoose={(files) => add(imageFiles(files))} />
      </Group>
      <Modal
        opened={shown !== null}
        onClose={() => setEnlarged(null)}
        centered
        size="auto"
        title={shown?.title || 'Foto'}
      >
        {shown && <Image src={toAssetUrl(shown.ref)} alt={shown.title} maw="85vw" mah="80vh" fit="contain" />}
      </Modal>
    </>
  );
}
