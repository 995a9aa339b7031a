// Links to https addresses open in the user's browser; the web view itself never leaves the program's pages.

/** Listens for clicks on `doc`; returns the function that stops listening. Other schemes keep their default. */
export function interceptHttpsLinks(doc: Document, open: (url: string) => Promise<unknown>): () => void {
  const onClick = (event: MouseEvent) => {
    const link = event.target instanceof Element ? event.target.closest('a[href]') : null;
    if (!(link instanceof HTMLAnchorElement) || !link.getAttribute('href')?.startsWith('https://')) return;
    event.preventDefault();
    open(link.href).catch((error: unknown) => console.error('open_url', error));
  };
  doc.addEventListener('click', onClick);
  return () => doc.removeEventListener('click', onClick);
}
