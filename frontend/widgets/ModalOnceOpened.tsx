import { Modal, type ModalProps } from '@mantine/core';
import { useEffect, useState } from 'react';

/**
 * The kit's dialog, put in the page from its first opening on: a page with a closed dialog in every row draws
 * none of them. It mounts closed and opens on the next commit, so its opening transition plays as it always did;
 * once opened it stays mounted, so it also closes as before.
 */
export function ModalOnceOpened({ opened, ...props }: ModalProps) {
  const [mounted, setMounted] = useState(opened);
  const [ready, setReady] = useState(opened);
  if (opened && !mounted) setMounted(true);
  useEffect(() => {
    if (mounted) setReady(true);
  }, [mounted]);
  return mounted && <Modal {...props} opened={opened && ready} />;
}
