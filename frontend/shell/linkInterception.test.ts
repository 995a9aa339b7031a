// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { interceptHttpsLinks } from './linkInterception';

let opened: string[];
let stop: () => void;

beforeEach(() => {
  opened = [];
  stop = interceptHttpsLinks(document, async (url) => void opened.push(url));
});

afterEach(() => {
  stop();
  document.body.innerHTML = '';
});

/** Clicks the element `selector` of `html`; true when the shell cancelled the click's default action. */
function click(html: string, selector: string): boolean {
  document.body.innerHTML = html;
  let cancelled = false;
  // Runs after the document's listeners; it also keeps jsdom from following the link.
  const afterShell = (event: Event) => {
    cancelled = event.defaultPrevented;
    event.preventDefault();
  };
  window.addEventListener('click', afterShell, { once: true });
  document.querySelector(selector)!.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true }));
  return cancelled;
}

describe('link interception', () => {
  it.each([
    {
      case: 'an https link',
      html: '<a href="https://example.com/a?b=1">x</a>',
      target: 'a',
      url: 'https://example.com/a?b=1',
    },
    {
      case: 'a picture inside an https link in a note',
      html: '<div class="note"><a href="https://example.com/"><b><img></b></a></div>',
      target: 'img',
      url: 'https://example.com/',
    },
  ])('opens $case through the host and keeps the page where it is', ({ html, target, url }) => {
    expect(click(html, target)).toBe(true);
    expect(opened).toEqual([url]);
  });

  it.each([
    { case: 'http', html: '<a href="http://example.com/">x</a>' },
    { case: 'mailto', html: '<a href="mailto:a@example.com">x</a>' },
    { case: 'relative', html: '<a href="/settings">x</a>' },
    { case: 'fragment', html: '<a href="#top">x</a>' },
    { case: 'upper-case scheme', html: '<a href="HTTPS://example.com/">x</a>' },
    { case: 'no link', html: '<span>x</span>' },
  ])('leaves a click on $case alone', ({ html }) => {
    expect(click(html, 'a, span')).toBe(false);
    expect(opened).toEqual([]);
  });

  it('keeps the page unchanged when the host refuses, and stops listening when removed', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    stop();
    stop = interceptHttpsLinks(document, () => Promise.reject('open_url only opens https addresses'));
    expect(click('<a href="https://example.com/">x</a>', 'a')).toBe(true);
    await vi.waitFor(() => expect(error).toHaveBeenCalled());

    stop();
    expect(click('<a href="https://example.com/">x</a>', 'a')).toBe(false);
  });
});
