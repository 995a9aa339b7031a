// What an element looks like to the page: its tag, classes, style declarations, attributes and children. Tests of
// plain elements that stand for the component kit's own compare the two looks under the app's theme.
import { MantineProvider } from '@mantine/core';
import { cleanup, render } from '@testing-library/react';
import type { ReactElement } from 'react';
import { defaultColors } from '../data/db/keys';
import { buildTheme } from '../shell/theme/theme';

export interface Look {
  tag: string;
  classes: string[];
  style: string[];
  attributes: string[];
  children: Look[];
}

type AttributeFilter = (name: string) => boolean;

const beyondClassAndStyle: AttributeFilter = (name) => name !== 'class' && name !== 'style';

export function lookOf(element: Element, keep: AttributeFilter = beyondClassAndStyle): Look {
  const style = (element as HTMLElement).style;
  return {
    tag: element.tagName,
    classes: [...element.classList].sort(),
    style: Array.from({ length: style.length }, (_, i) => `${style[i]}: ${style.getPropertyValue(style[i]!)}`).sort(),
    attributes: element
      .getAttributeNames()
      .filter(keep)
      .map((name) => `${name}=${element.getAttribute(name)}`)
      .sort(),
    children: [...element.children].map((child) => lookOf(child, keep)),
  };
}

/** The look of the element `pick` finds once `tree` is drawn under the app's theme in dark mode. */
export function themedLook(
  tree: ReactElement,
  pick: (container: HTMLElement) => Element | null,
  keep?: AttributeFilter,
): Look {
  const { container } = render(
    <MantineProvider theme={buildTheme(defaultColors)} forceColorScheme="dark">
      {tree}
    </MantineProvider>,
  );
  const picked = pick(container);
  if (!picked) throw new Error('nothing drawn to compare');
  const look = lookOf(picked, keep);
  cleanup();
  return look;
}
